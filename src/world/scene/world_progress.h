#pragma once

#include "model/state/user_world_data.h"

#include <string_view>

namespace game {

struct KeyObjectModel;
struct LightModel;
struct WorldModel;

/// What a build of the world asks of how far the player has come: the stage and look of each key object, which zones
/// are open and which lights are on. The game answers from the player's state, the editor from the document itself.
/// A build only asks; what the player reaches is recorded where it happens (an upgrade, a zone opening, a light
/// switched).
class WorldProgress {
public:
    virtual ~WorldProgress() = default;

    /// The stage and look reached. An item without `UpgradeData` shows the stage that the description marks as
    /// current, with that stage's own look.
    virtual UserWorldItemData KeyObjectItem(const KeyObjectModel& keyObject) const = 0;
    virtual bool IsZoneOpen(std::string_view zoneId) const = 0;
    virtual bool IsLightOn(const LightModel& light) const = 0;
};

/// The player's progress, as the player's state holds it: a key object the state lacks stands at its first stage and
/// look, a light the state lacks is as its description turns it.
class PlayerProgress final : public WorldProgress {
public:
    explicit PlayerProgress(const UserWorldData& world) : _world(world) {}

    UserWorldItemData KeyObjectItem(const KeyObjectModel& keyObject) const override;
    bool IsZoneOpen(std::string_view zoneId) const override;
    bool IsLightOn(const LightModel& light) const override;

private:
    const UserWorldData& _world;
};

/// The world as its files describe it, before any player: each key object at the stage and look that its
/// description marks as current, every zone closed, each light as its description turns it.
class DocumentProgress final : public WorldProgress {
public:
    UserWorldItemData KeyObjectItem(const KeyObjectModel& keyObject) const override;
    bool IsZoneOpen(std::string_view) const override { return false; }
    bool IsLightOn(const LightModel& light) const override;
};

} // namespace game
