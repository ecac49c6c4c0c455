/*
 * Wires the world's layers to one another. The constructor builds them from one context and hands
 * some of them to the layers that work on them, then gives the visual upgrades two callbacks, into
 * the ground and the lights. `Keep` then connects the layers to the holder's containers and
 * collections.
 */
#include "world/scene/world_layers.h"

#include "model/world/world_model.h"
#include "world/ground/geom_utils.h"
#include "world/scene/dont_destroy_world_controller.h"

namespace game {

// Members are initialised in the order of their declaration, so a layer must be declared after
// those it is given: `_lights` before `_roofs`, `_optimization` before `_keyObjects`, `_lockZones`
// after the five it takes.
WorldLayers::WorldLayers(Context context)
    : _document(context.document),
      _progress(context.progress),
      _templates(context.templates),
      _map(context.map),
      _tiles(std::move(context.brushes), context.templates, context.resources),
      _sortObjects(context.templates, context.packs, context.map),
      _sounds(context.templates),
      _lights(context.templates, context.progress),
      _roofs(_lights),
      _keyObjects(context.templates, context.packs, context.presets, _optimization, context.progress),
      _lockZones(context.document, _keyObjects, _sortObjects, _tiles, _roofs, _lights, context.resources),
      _paths(context.document.Path)
{
    // Both callbacks capture `this`. The deleted copy operations, which also leave the class
    // without a move, keep that address valid while the layers live.
    _keyObjects.VisualUpgradeController().SetTileLayer(
        [this](const std::shared_ptr<UpgradeTileModel>& tile, UpgradeObject& upgradeObject) {
            _tiles.ApplyTileUpgrade(tile, upgradeObject);
        });
    _keyObjects.VisualUpgradeController().SetLightFinder([this](std::string_view id) { return _lights.Find(id); });
}

void WorldLayers::Keep(DontDestroyWorldController& holder)
{
    KeptWorld& kept = holder.Kept();
    // Each name used below must already be among the holder's containers, since `at` adds none.
    const auto container = [&holder](const char* name) -> Node& { return *holder.Containers().at(name); };
    _lockZones.SetContainer(container("Lock Zone"));
    _lockZones.Keep(kept.zones);
    _tiles.SetContainers(container("Borders"), container("Tiles"));
    _tiles.Keep(kept.tiles);
    _sortObjects.SetContainers(container("Under Objects"), container("Sort Objects"), container("Above Objects"),
                               container("Under Water Objects"));
    _sortObjects.Keep(kept.sortObjects);
    _lights.SetContainer(container("Global Effects"));
    _lights.Keep(kept.lights);
    _roofs.SetContainer(container("Disappearance Objects"));
    _roofs.Keep(kept.disappearance);
    _paths.SetContainer(container("Path"));
    _keyObjects.SetContainer(container("Key Objects"));
    _keyObjects.Keep(kept.buildings);
    _sounds.SetContainer(container("Sounds"));
    // The same collection goes to the prefabs below.
    _sounds.Keep(kept.placed);
    _prefabs.SetContainers(container("Prefabs"));
    _prefabs.Keep(kept.placed);
    _optimization.Keep(kept.dictionary);
}

void WorldLayers::Dispose()
{
    _tiles.Dispose();
    _keyObjects.Dispose();
    _sortObjects.Dispose();
    _lights.Dispose();
}

} // namespace game
