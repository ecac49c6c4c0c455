#pragma once

#include "core/base_controller.h"
#include "engine/render/sprite.h"
#include "world/scene/kept_world.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace game {

class IResourceManager;
class WorldEditorBrushConfig;
class WorldObjectController;
struct BuilderZoneModel;
struct TileModel;
struct UpgradeTileModel;
class UpgradeObject;
struct WorldEditorBrush;

/// Draws the ground: a tile object for each cell of the grid, and the borders with which the edges of ground painted
/// with a `TILE` brush spill over the neighbouring `ROAD` cells. The world build fills it once; building upgrades lay
/// tiles later. Its tables live in the world's holder, so a later showing gets them back.
class TileController final : public BaseController {
public:
    using Brushes = std::vector<std::shared_ptr<const WorldEditorBrushConfig>>;

    /// Makes its objects from `templates`, and paints them with the sprites of `resources`.
    TileController(Brushes worldEditorBrushes, const WorldObjectController& templates,
                   const IResourceManager& resources);

    void SetContainers(Node& bordersContainer, Node& tilesContainer);
    /// The editor's: from then on a tile is laid even where the game could not paint it, so that every entry of the
    /// description is seen and kept. One whose sprite is not there shows `sprite`, one whose sprite no brush paints
    /// with shows its own; neither has a brush, so neither counts as ground or road for the borders.
    void SetMissingSprite(engine::SpritePtr sprite) { _missingSprite = std::move(sprite); }
    /// Takes its tables from the holder. The brushes of a first build stay with them.
    void Keep(KeptWorld::Tiles& tiles);

    /// Places a tile of the world description, in place of one already at its cell, and redraws the borders around it.
    /// Throws for a sprite that is not there or that no brush paints with, unless a missing sprite is set; the layer is
    /// then unchanged.
    void ApplyTile(std::shared_ptr<const TileModel> tileModel);
    /// Takes the model's tile off the ground with its borders, and redraws the borders of its neighbours. Nothing for a
    /// model whose tile is not on the ground.
    void RemoveTile(const TileModel& tileModel);
    /// Lays `replacement` in place of the tile of `tileModel`, at the replacement's own cell.
    void ReplaceTile(const TileModel& tileModel, std::shared_ptr<const TileModel> replacement);
    /// Lays or repaints a tile of a building's shown look, for its upgrade object.
    void ApplyTileUpgrade(std::shared_ptr<UpgradeTileModel> tileModel, UpgradeObject& upgradeObject);
    /// Null when there is none.
    /// The tiles again, each as a sprite of its own over the paving, for the dissolve of a tile building's stage: under
    /// one holder beside the building's stage, all with one copy of the dissolve material. The holder is the caller's.
    Node& ApplyFakeTiles(const std::vector<std::shared_ptr<UpgradeTileModel>>& tileModels,
                         const UpgradeObject& upgradeObject, std::vector<Ref<SpriteRenderer>>& tiles);

    TileObject* FindTileObjectByPosition(Vec2 indexSource) const;

    /// Files each cell of an editor's builder zone under it, whether ground lies there or not; a cell that another
    /// zone held is this one's now. Throws for a key that names no cell, having filed nothing.
    void ApplyBuilderZone(std::shared_ptr<const BuilderZoneModel> zone);
    /// The cells that the zone holds are in none. Nothing for a zone that holds none.
    void RemoveBuilderZone(const BuilderZoneModel& zone);
    void ReplaceBuilderZone(const BuilderZoneModel& zone, std::shared_ptr<const BuilderZoneModel> replacement);
    /// The builder zone that holds the cell, or null.
    const BuilderZoneModel* BuilderZoneAt(Vec2 indexSource) const;
    /// Redraws the borders of the tile and of its road neighbours.
    void UpdateTile(Vec2 indexSource, bool even);

    /// Null for a sprite of no brush.
    const WorldEditorBrush* GetBrush(const std::string& spriteName);
    /// Null when there is none.
    engine::SpritePtr GetSprite(const std::string& spriteName);

    const ByTile<Ref<TileObject>>& Tiles() const { return _kept->Tiles; }
    const ByTile<std::vector<Ref<WorldObject>>>& Borders() const { return _kept->Borders; }
    const std::unordered_map<const TileObject*, const WorldEditorBrush*>& BrushesHash() const
    {
        return _kept->BrushesHash;
    }

    /// Raised after each tile is placed.
    std::function<void()> TileLoadedAction;

    void Dispose();

private:
    void TileLoaded(TileObject& tile, Vec3 targetPosition, Vec2 index, const WorldEditorBrush* brush);
    /// Places a new tile at its model's cell with its picture and brush.
    void LayTile(TileObject& tile, std::shared_ptr<const TileModel> tileModel, engine::SpritePtr sprite,
                 const WorldEditorBrush* brush);
    void CreateBorders(Vec3 targetPosition, Vec2 index);
    void RemoveBorders(Vec2 index);
    void updateBorders(Vec2 position);
    void UpdateNeightsBorders(Vec2 indexSource, bool even);
    /// The brush of the tile there, or null.
    const WorldEditorBrush* BrushAt(Vec2 index) const;

    const WorldObjectController& _templates;
    const IResourceManager& _resources;
    Brushes _worldEditorBrushes;
    std::map<std::string, engine::SpritePtr, std::less<>> _sprites;
    std::map<std::string, const WorldEditorBrush*, std::less<>> _spriteBrushes;
    engine::SpritePtr _missingSprite;
    Ref<Node> _bordersContainer;
    Ref<Node> _tilesContainer;
    KeptWorld::Tiles* _kept = nullptr;
};

} // namespace game
