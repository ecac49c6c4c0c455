/*
 * Shorthands that look their service up in the current hub on every call, so they hold nothing
 * that could outlast it.
 */
#include "core/hub.h"

namespace game {

SystemModel& Config()
{
    return Hub().Get<SystemModel>();
}

UserData& User()
{
    return Hub().Get<UserData>();
}

GameController& Game()
{
    return Hub().Get<GameController>();
}

ViewManager& Views()
{
    return Hub().Get<ViewManager>();
}

IResourceManager& Resources()
{
    return Hub().Get<IResourceManager>();
}

StatisticController& Statistics()
{
    return Hub().Get<StatisticController>();
}

} // namespace game
