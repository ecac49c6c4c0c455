#pragma once

namespace game {

struct MoveLimits;
class SystemModel;
class UserData;

/// Brings a state that has just been loaded within what the configuration has, since a hand, a broken disk or an update
/// that renamed things may have left values that the world cannot show: a stage or a look past those of its key object
/// takes the nearest one there is, an entry for an id that the configuration does not have goes, an enumeration value
/// without a name takes its default, and a camera off the map starts at its default position. Each repair is an error
/// line that names the path and the value. `mapLimits` are where the world's camera may go before the map's parts widen
/// them.
void RepairAgainstConfiguration(UserData& state, const SystemModel& config, const MoveLimits& mapLimits);

} // namespace game
