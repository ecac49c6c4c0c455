/*
 * Brings a test to a known place: a player at home with a known purse and progress, whose next
 * level is a board made here. The constructor sets the state up, goes home and mounts the level;
 * the other methods tap their way from window to window and wait for each to arrive. They build on
 * one another, so each needs the screen that the one before leaves behind.
 */
#include "level_player.h"

#include "core/game_controller.h"
#include "engine/assets/assets.h"
#include "engine/storage/data_folders.h"

#include "engine/ui/label.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "sandbox/local_server.h"
#include "support/engine/make_zip.h"

#include <fmt/ranges.h>

#include <fstream>

namespace game {
namespace {

constexpr int GeneratorCell = 33;

void PrepareSeasonedPlayer()
{
    // The player has 24 levels, far below this count, which keeps the daily bonus away.
    Config().DailyBonus.availableLevelCount = 999;
    Config().EventsModel.Events.clear();
    support::FinishAllSales();
    Config().ADConfig.AdAvailable = false;
    // Makes the start window come up before the level; OpenStartWindow waits for it.
    Config().Balance.Match3LevelWithoutStartWindow = 0;

    User().SetMaxCompletedMatch3Level(LevelPlayer::Completed);
    User().money.hard.SetValue(LevelPlayer::Coins);
    for (GameFieldUserBoosterData& booster : User().boosters)
        booster.alreadyUnlock = true;
}

/// Puts a level of the test's own before the shipped one, as a level pack.
void InstallNextLevel(bool isHard)
{
    // One generator for each of the 12 columns, in the first cells of the board. The chips are
    // left empty.
    const std::string level = fmt::format(
        R"({{"fieldWidth": 12, "fieldHeight": 9, "MovesCount": {}, "isHard": {}, "cells": [{}], "chips": [], "runes": [], "exits": [], "generatorsData": [],
             "colorsWeights": [1, 1, 1, 1, 1, 1],
             "goals": [{{"type": "COLOR", "color": 2, "count": 80}}, {{"type": "COLOR", "color": 5, "count": 60}}]}})",
        LevelPlayer::Moves, isHard, fmt::join(std::vector(12, GeneratorCell), ","));
    // The file's name must carry the number of the next level: with 24 completed it is plain_25.
    const std::string manifest = fmt::format(
        R"({{"screenHeights": [1080], "pages": [], "files": [{{"kind": "Data", "name": "plain_{}", "file": "level.json"}}]}})",
        User().NextMatch3Level());

    const std::filesystem::path file = engine::DataFolders::Current().Root() / "plain.zip";
    // The stream is a temporary, closed at the end of this statement, so the archive is complete
    // before it is mounted.
    std::ofstream(file, std::ios::binary)
        << support::MakeZip({{"plain/group.json", manifest}, {"plain/level.json", level}});
    engine::Assets::Current().MountPack(file);
    Game().StartLevelController().pack = "plain";
}

} // namespace

// The test's own `prepare` runs last and can override the defaults; an empty one is skipped.
LevelPlayer::LevelPlayer(std::function<void()> prepare, bool isHard)
    : LevelDriver({.prepare = [prepare] {
          PrepareSeasonedPlayer();
          if (prepare)
              prepare();
      }})
{
    // Recording starts before the way home, so that early reports are kept. The level comes after
    // it and is named after the progress that `prepare` has set.
    Sandbox().Server().StartRecording();
    StartToHome();
    InstallNextLevel(isHard);
}

void LevelPlayer::TapInto(std::string_view path, Window window, Where where)
{
    TapWhenReady(path, DefaultLimitSeconds, where);
    WaitForWindow(window, where);
}

std::string LevelPlayer::TextOf(std::string_view path, Where where)
{
    return Require(path, where).Require<Label>().Text();
}

void LevelPlayer::Play()
{
    Tap("Frame/Play");
    WaitForPlay();
    Advance(0.5);
}

void LevelPlayer::EnterLevel()
{
    OpenStartWindow();
    Play();
}

void LevelPlayer::RunOutOfMoves()
{
    // Leaves a single move, so the loss comes quickly, and returns with the offer of more moves
    // open.
    Level().SetMovesCount(1);
    PlayToEnd();
    WaitForWindow(Window::LevelPreFailed);
}

void LevelPlayer::OpenQuitWindow()
{
    TapWhenReady("Match3SettingsPanel/Gear");
    // Gives the tray time to unfold before its quit button is tapped.
    Advance(0.45);
    TapInto("Match3SettingsPanel/Quit", Window::QuitLevel);
}

} // namespace game
