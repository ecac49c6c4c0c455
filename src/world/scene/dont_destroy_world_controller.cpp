/*
 * Trims the holder's own name as it is created, then hides, empties or destroys the kept world on
 * request.
 */
#include "world/scene/dont_destroy_world_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(DontDestroyWorldController);

void DontDestroyWorldController::OnCreated()
{
    std::string name = GetNode().Name();
    // Only one suffix comes off: "World(Clone)" becomes "World", and a name without it is left
    // alone.
    if (constexpr std::string_view suffix = "(Clone)"; name.ends_with(suffix)) {
        name.resize(name.size() - suffix.size());
        GetNode().SetName(name);
    }
}

void DontDestroyWorldController::Hide()
{
    GetNode().SetActive(false);
}

void DontDestroyWorldController::Clear()
{
    _kept.zones = {};
    _kept.buildings.clear();
    _kept.lights = {};
    _kept.disappearance = {};
    _kept.placed = {};
    _kept.tiles.Tiles.clear();
    _kept.tiles.Borders.clear();
    _kept.tiles.BuilderZones.clear();
    _kept.dictionary.Clear();
    // The effects' node is destroyed and not just forgotten, or the effects would outlast the
    // lists that name them.
    if (Node* effects = _kept.mapEffects.parent.Get())
        effects->Destroy();
    _kept.mapEffects = {};
}

void DontDestroyWorldController::SelfDestroy()
{
    Clear();
    DestroyNode();
}

} // namespace game
