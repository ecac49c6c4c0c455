#pragma once

#include "model/state/booster_data.h"
#include "model/state/characters_state_data.h"
#include "model/state/events_data.h"
#include "model/state/expansions_data.h"
#include "model/state/gui_state.h"
#include "model/state/life_data.h"
#include "model/state/personages_data.h"
#include "model/state/quest_data.h"
#include "model/state/sales_data.h"
#include "model/state/service_data.h"
#include "model/state/user_money_data.h"
#include "model/state/user_stars_data.h"
#include "model/state/user_world_data.h"

namespace game {

class LevelData;

/// All that is known about one player, saved as one JSON document. Controllers change it directly, and then call
/// `UserController::SaveUserData`. Its parts stay where they are for the whole run, so views may listen to them.
class UserData {
public:
    static void Describe(Fields<UserData>& fields);

    /// Throws a `JsonError` that names `file` when the text is not a state.
    static std::unique_ptr<UserData> Parse(std::string_view text, std::string_view file);
    std::string Serialize() const;

    /// Links quests, events and sales to the configuration, after either has been read.
    void Update();

    /// Null when the player has no such counter.
    GameFieldUserBoosterData* FindBooster(GamefieldBoosterType type);
    GameFieldUserStartBoosterData* FindBooster(StartBoosterType type);

    /// Empty until the player has chosen one.
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(std::string language);

    int MaxCompletedMatch3Level() const { return _maxCompletedMatch3Level; }
    /// The level after the highest completed one. However high that is, this does not overflow.
    int NextMatch3Level() const;
    /// Raises its events even when the level stays the same.
    void SetMaxCompletedMatch3Level(int level);

    UserWorldData userWorld;
    UserStarsData stars;
    UserMoneyData money;
    std::int64_t openedLevelTime = 0; ///< When the level on screen was opened, by the device; 0 while none is.
    LifeData life;
    QuestData quests;
    PersonagesData personages;
    CharactersStateData charactersState;
    std::optional<ExpansionsData> expansionsData;
    std::vector<std::string> completedTutorials;
    std::vector<GameFieldUserBoosterData> boosters;
    std::vector<GameFieldUserStartBoosterData> start_boosters;
    bool isActiveMusic = false;
    bool isActiveSFX = false;
    int version = 0;                ///< That of the program which made or last rebuilt this state.
    bool stateNeedValidate = false; ///< It is being rebuilt, and its quests have yet to be replayed.
    GuiState guiState;
    Events events;
    Sales sales;
    int lastPlayDay = 0;  ///< The day, counted from 1970, of the last daily bonus.
    int lastBonusDay = 0; ///< The index of the next daily bonus.
    bool isReceivedFirstDailyBonus = false;
    ADState adState;
    std::optional<UserTimeZoneCheck> userTimeOffset;     ///< The zone in use.
    std::optional<UserTimeZoneCheck> tempUserTimeOffset; ///< The zone that the device was last seen in.
    std::int64_t lastRateUsCheck = 0;
    bool stateValidated = false; ///< It has been rebuilt at some time.
    UserStatisticData statisticData;
    int levelAttempts = 0;

    // Not saved.
    std::shared_ptr<game::LevelData> LevelData; ///< The level being played.
    bool isFresh = false;                       ///< Made or rebuilt in this run, and not yet on disk.

    /// The language or the highest level was set. Every raise saves.
    Signal<> Change;
    /// The level before, and the level now.
    Signal<int, int> MaxCompletedMatch3LevelChanged;

private:
    std::string _currentLanguage;
    int _maxCompletedMatch3Level = 0;
};

} // namespace game
