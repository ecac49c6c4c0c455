#pragma once

#include "core/hub.h"

namespace game {

class BaseAdvertisingController;
class EventsController;
class PreWatchController;
class QuestController;
class RewardController;
class SalesController;
class ScenarioController;
class StartLevelController;
class TutorialController;
class UserController;

/// The controllers of the game's rules, made late in start-up (`CreateGameControllers`) and kept for the whole run.
/// Those without an accessor listen to the hub's events and are never asked for.
class GameController final : public ServiceSet {
public:
    game::UserController& UserController() const { return Get<game::UserController>(); }
    game::StartLevelController& StartLevelController() const { return Get<game::StartLevelController>(); }
    game::QuestController& QuestController() const { return Get<game::QuestController>(); }
    game::ScenarioController& ScenarioController() const { return Get<game::ScenarioController>(); }
    game::TutorialController& TutorialController() const { return Get<game::TutorialController>(); }
    game::RewardController& RewardController() const { return Get<game::RewardController>(); }
    game::EventsController& EventsController() const { return Get<game::EventsController>(); }
    game::SalesController& SalesController() const { return Get<game::SalesController>(); }
    game::PreWatchController& PreWatchController() const { return Get<game::PreWatchController>(); }
    BaseAdvertisingController& AdvertisingController() const { return Get<BaseAdvertisingController>(); }
};

} // namespace game
