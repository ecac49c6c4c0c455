/*
 * Drives a started game for the tutorial tests: the constructor sets up the player and brings the
 * game home, and the methods then tap, read and photograph the screen or the recorded statistics.
 * Prepare runs with the won level count bound in. Recording is switched on before the start, so
 * reports sent on the way home are caught as well.
 */
#include "tutorial_player.h"

#include "engine/ui/label.h"
#include "sandbox/local_server.h"

namespace game {
namespace {

void Prepare(int levelsWon)
{
    User().SetMaxCompletedMatch3Level(levelsWon);
    Config().DailyBonus.availableLevelCount = 999;
    Config().EventsModel.Events.clear();
}

} // namespace

TutorialPlayer::TutorialPlayer(int levelsWon, std::filesystem::path dataFolder)
    : LevelDriver({.driver = {.dataFolder = std::move(dataFolder)},
                   .tutorials = true,
                   .prepare = std::bind_front(Prepare, levelsWon)})
{
    Sandbox().Server().StartRecording();
    StartToHome();
}

void TutorialPlayer::TapThrough(std::string_view path)
{
    TapAt(ToScreen(Require(path).WorldRect().Center()));
}

std::string TutorialPlayer::Saying()
{
    for (const char* path : {"Tutorial/Bubble/Text", "Tutorial/BubbleWithCharacter/Text"})
        if (const Node* text = Find(path))
            return text->Require<Label>().Term();
    return "";
}

int TutorialPlayer::BrightnessAt(Vec2 pixel)
{
    const engine::Bitmap frame = Capture();
    // Pixels count upwards from the bottom and rows downwards from the top, so y = 0 reads the
    // last row.
    const engine::Pixel color = frame.At(int(pixel.x), frame.Size().y - 1 - int(pixel.y));
    return color.r + color.g + color.b;
}

void TutorialPlayer::Photograph(const std::string& name)
{
    ScreenshotsInEveryShape("Tutorial." + name);
}

Texts TutorialPlayer::Reports()
{
    Texts reports = support::Reported(*this, "actions", "&action=(\\w+&attempts=\\d+&name=tutorial&.*str1=\\w+)");
    // The text "show&attempts=0&name=tutorial&str1=welcome" becomes "show welcome": up to the
    // first "&", then after the last "=".
    for (std::string& report : reports)
        report = report.substr(0, report.find('&')) + " " + report.substr(report.rfind('=') + 1);
    return reports;
}

} // namespace game
