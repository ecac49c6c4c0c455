#pragma once

#include "world/scene/kept_world.h"
#include "worldeditor/layers/layer_visibility.h"
#include "worldeditor/world_editor_controller.h"

#include "engine/render/sprite.h"

#include <memory>

namespace engine {
class Random;
}

namespace game {
class TileController;
class WorldObjectController;
struct TileModel;
struct WorldEditorBrush;
} // namespace game

namespace editor {

/// The editor's ground: the document's own tile list laid by the world's ground layer, so that the tiles and their
/// road borders are drawn in the game's batches exactly as the game draws them. It adds, removes and lays again one
/// tile at a time through the world's layer, which redraws the borders around it. A tile whose sprite is missing
/// shows the checker, and one that no brush paints with shows its own sprite with no brush; both stay in the document
/// as they were read.
class TileEditController final : public BaseEditorWorldController {
public:
    /// The file that the tiles are read from and saved to, which the log names.
    static constexpr std::string_view File = "tiles.json";

    /// Lays the document's tiles with the world's ground layer, which shows the editor's checker for a missing sprite.
    explicit TileEditController(const EditorLayerContext& context);

    /// The world's ground takes the "Borders" and "Tiles" containers, each drawn as one batch, and its tables. Each
    /// container shows while the working state shows its kind.
    void SetContainers(const EditorContainers& containers) override;

    /// Lays every tile of the document in its order; an entry that cannot be laid is logged and skipped alone.
    engine::Task<> Build() override;
    /// Forgets the tiles; their objects go with the layers.
    void Clear() override;
    /// Tiles hold nothing to pick.
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(engine::Vec2) const override { return {}; }

    /// Lays a tile of the document at its cell, in place of one there, and redraws the borders around it.
    void ApplyTile(const std::shared_ptr<game::TileModel>& tileModel);
    /// Records a tile in the document and lays it: one listed at the same position takes the new one's sprite name
    /// instead, and the result is false.
    bool AddTile(const std::shared_ptr<game::TileModel>& tileModel);
    /// Paints the cell with a random picture of `brush`, each equally likely, and redraws the borders around it: a cell
    /// that the brush painted already is left as it is, picture and all. A tile already there keeps its object, its
    /// place in the document and its four border objects once it was a road; a new one is appended to the document.
    /// Answers whether the cell changed. Throws `std::out_of_range` for a brush without pictures.
    bool Paint(engine::Vec2 cell, const game::WorldEditorBrush& brush, engine::Random& chance);

    /// Takes the tile out of the document and off the ground. Nothing for a model that is not listed.
    void RemoveTile(const game::TileModel& tileModel);
    /// Puts `replacement` in the tile's place in the document and on the ground.
    void ReplaceTile(const game::TileModel& tileModel, std::shared_ptr<game::TileModel> replacement);

    /// Null when no tile lies at that grid index.
    game::TileObject* FindTileObjectByPosition(engine::Vec2 indexSource) const;
    game::TileObject* GetTileByIndex(engine::Vec2 indexSource) const { return FindTileObjectByPosition(indexSource); }
    /// The border objects of each road tile, by its grid index.
    const game::ByTile<std::vector<engine::Ref<game::WorldObject>>>& Borders() const { return _kept->Borders; }
    const game::ByTile<engine::Ref<game::TileObject>>& Tiles() const { return _kept->Tiles; }
    game::TileController& Ground() const { return _ground; }

private:
    /// Lays the entry `index` of the document; one that cannot be laid is logged with its file and place.
    void Lay(const std::shared_ptr<game::TileModel>& tileModel, std::size_t index);

    /// Shows the listed model on the tile already there, painted with `brush`.
    void Repaint(game::TileObject& tile, const std::shared_ptr<game::TileModel>& model,
                 const game::WorldEditorBrush& brush);

    game::Elements<game::TileModel>& _tilesModel;
    game::TileController& _ground;
    const game::WorldObjectController& _templates;
    engine::Node* _bordersContainer = nullptr;
    LayerVisibility _visibility;
    engine::SpritePtr _checker;
    game::KeptWorld::Tiles* _kept = nullptr;
};

} // namespace editor
