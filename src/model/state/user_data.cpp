/*
 * Gathers the parts of a player's state into one object, converts it to and from JSON, and guards
 * the few values that are set through methods. A load takes two steps: Parse fills a new object,
 * and Update then links its quests, events and sales to the configuration. The setters change
 * their value first and raise their signals afterwards.
 */
#include "model/state/user_data.h"

#include "engine/json/fields.h"
#include "model/counters.h"
#include "model/lookup.h"

#include <algorithm>
#include <limits>

namespace game {

// A member that is not listed here is not saved, as with `LevelData` and `isFresh`.
void UserData::Describe(Fields<UserData>& fields)
{
    fields.Add("userWorld", &UserData::userWorld);
    fields.Required("stars", &UserData::stars);
    fields.Add("money", &UserData::money);
    fields.Add("openedLevelTime", &UserData::openedLevelTime);
    fields.Add("life", &UserData::life);
    fields.Add("quests", &UserData::quests);
    fields.Add("personages", &UserData::personages);
    fields.Add("charactersState", &UserData::charactersState);
    fields.Add("expansionsData", &UserData::expansionsData);
    fields.Add("completedTutorials", &UserData::completedTutorials);
    fields.Add("boosters", &UserData::boosters);
    fields.Add("start_boosters", &UserData::start_boosters);
    fields.Add("isActiveMusic", &UserData::isActiveMusic);
    fields.Add("isActiveSFX", &UserData::isActiveSFX);
    fields.Add("version", &UserData::version);
    fields.Add("stateNeedValidate", &UserData::stateNeedValidate);
    fields.Add("guiState", &UserData::guiState);
    fields.Add("events", &UserData::events);
    fields.Add("sales", &UserData::sales);
    fields.Add("lastPlayDay", &UserData::lastPlayDay);
    fields.Add("lastBonusDay", &UserData::lastBonusDay);
    fields.Add("isReceivedFirstDailyBonus", &UserData::isReceivedFirstDailyBonus);
    fields.Add("adState", &UserData::adState);
    fields.Add("userTimeOffset", &UserData::userTimeOffset);
    fields.Add("tempUserTimeOffset", &UserData::tempUserTimeOffset);
    fields.Add("lastRateUsCheck", &UserData::lastRateUsCheck);
    fields.Add("stateValidated", &UserData::stateValidated);
    fields.Add("statisticData", &UserData::statisticData);
    fields.Ranged("levelAttempts", &UserData::levelAttempts, 0, MaxCount);
    fields.Add("CurrentLanguage", &UserData::_currentLanguage);
    // SetMaxCompletedMatch3Level clamps to these same bounds, so the two must change together.
    fields.Ranged("MaxCompletedMatch3Level", &UserData::_maxCompletedMatch3Level, 0, MaxLevelCount);
}

std::unique_ptr<UserData> UserData::Parse(std::string_view text, std::string_view file)
{
    auto state = std::make_unique<UserData>();
    // If this throws, the half-filled state is freed with `state`, and the caller gets none of it.
    engine::PopulateJson(*state, text, file);
    return state;
}

std::string UserData::Serialize() const
{
    return engine::WriteJson(*this);
}

void UserData::Update()
{
    quests.Update();
    events.Update();
    sales.Update();
}

// The result points into `boosters`, so adding or removing entries can leave it dangling.
GameFieldUserBoosterData* UserData::FindBooster(GamefieldBoosterType type)
{
    return FindBy(boosters, &GameFieldUserBoosterData::type, type);
}

GameFieldUserStartBoosterData* UserData::FindBooster(StartBoosterType type)
{
    return FindBy(start_boosters, &GameFieldUserStartBoosterData::type, type);
}

void UserData::SetCurrentLanguage(std::string language)
{
    _currentLanguage = std::move(language);
    Change.Raise();
}

int UserData::NextMatch3Level() const
{
    // Adding 1 to the largest int would be undefined, so there the level itself is returned;
    // otherwise 41 gives 42.
    return _maxCompletedMatch3Level < std::numeric_limits<int>::max() ? _maxCompletedMatch3Level + 1
                                                                      : _maxCompletedMatch3Level;
}

void UserData::SetMaxCompletedMatch3Level(int level)
{
    // Held within the range that a state is read back in, so that what is saved can always be loaded again.
    level = std::clamp(level, 0, MaxLevelCount);
    const int before = std::exchange(_maxCompletedMatch3Level, level);
    // This signal comes before `Change`, so what its listeners alter in the state is already there
    // when `Change` has it saved.
    MaxCompletedMatch3LevelChanged.Raise(before, level);
    Change.Raise();
}

} // namespace game
