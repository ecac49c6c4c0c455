#pragma once

#include "engine/base/random.h"
#include "worldeditor/layers/layer_visibility.h"
#include "worldeditor/layers/lock_zone.h"
#include "worldeditor/world_editor_controller.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {
class BaseLightComponent;
class LightController;
class SortObjectsController;
class TileController;
class TileObject;
class WorldObject;
} // namespace game

namespace editor {

/// The document's lock zones. The world's build shows every zone's stored clouds, under a container that stays
/// hidden until the zones are shown: every zone's cells tinted, one colour a zone (Ctrl+L), or the zone being edited,
/// whose cells, excepted and additional decorations it marks, and whose clouds it can generate.
class LockeEditZoneController final : public BaseEditorWorldController {
public:
    static constexpr Color ZoneGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color White{1, 1, 1, 1};
    /// The most clouds that one cell gets.
    static constexpr int MaxCloudsPerCell = 3;

    explicit LockeEditZoneController(const EditorLayerContext& context);

    /// Takes the "Lock Zone Tiles" container, and puts the clouds in one of its own under it, which Ctrl+F10 hides.
    void SetContainers(const EditorContainers& containers) override;
    /// Shows every zone's stored clouds; the container stays hidden unless the zones are shown, which it draws again.
    engine::Task<> Build() override;
    void Clear() override;
    /// The clouds stand on no tile.
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(Vec2) const override { return {}; }

    /// A new Dark zone named `name`, or a number from 0 to 999 for an empty name; not listed.
    std::shared_ptr<game::LockZoneModel> CreateLockZone(const std::string& name);
    /// Lists the zone; false when a listed zone has its id.
    bool AddLockZone(std::shared_ptr<game::LockZoneModel> model);
    /// Takes the first listed zone of the model's id out; false when there is none.
    bool RemoveLockZone(const game::LockZoneModel& model);
    /// The wrapper that edits the model's lists.
    std::shared_ptr<LockZone> GetLockZone(std::shared_ptr<game::LockZoneModel> model) const;

    /// Shows the zone being edited (`all` false), or every zone, each in a colour of its own (`all` true), which
    /// records nothing and needs no zone being edited. Showing one view takes the other away.
    void BuildLockZone(bool all);
    bool IsShowingAll() const { return _showAll; }
    /// Takes the markers away and gives what they tinted its colour back; the clouds stay, as stored.
    void ClearLockZoneTiles();

    /// One action of the mouse on the zone being edited, at a world point, by its mode: in Default the cell is added
    /// (left) or taken out; in Except the nearest decoration under the point leaves the zone (left) or returns; in
    /// Additional every decoration under it joins the zone (left) or leaves it, the nearest first. Answers whether
    /// the zone changed. `cellKey`, when given, names the cell instead of the point.
    bool EditLockZoneTile(Vec2 worldPoint, bool left, const std::string& cellKey = {});

    /// Covers the marked cells of the zone being edited with new clouds, up to three a cell, each "Clouds_<n>" with
    /// the first free number from the count of clouds before; the zone keeps the clouds it had.
    void GenerateClouds();

    /// Where a cloud of the cell lies, drawn at `anchor` (a corner's offset from the cell's middle) scaled by the
    /// draws `rx` and `ry`: the odd rows are shifted half a tile.
    static Vec2 CloudPosition(Vec2 cell, Vec2 anchor, float rx, float ry);

    /// The cells marked now, of the zone being edited or of every zone.
    std::size_t MarkedCells() const { return _markers.size(); }
    /// The clouds shown.
    std::size_t ShownClouds() const { return _clouds.size(); }
    /// A colour whose red, green and blue are each from 0 to 0.5, then red or green raised by 0.5.
    Color GetNextPseudoRandomColor(float alpha);

private:
    struct Marker {
        Vec2 cell{0};
        engine::Ref<game::TileObject> tile; ///< The ground tile that shows the zone's colour, if the cell has one.
        engine::Ref<Node> node;             ///< Else the grey diamond on the cell.
        std::vector<engine::Ref<game::WorldObject>> objects;
    };

    game::Elements<game::LockZoneModel>& LockZones() const;
    void Mark(Vec2 cell, Color color);
    void Unmark(Vec2 cell);
    void Paint(const Marker& marker, Color color) const;
    void ApplyClouds(const game::LockZoneDecorModel& decor);
    game::WorldObject* FindWorldObject(std::string_view id) const;
    /// The decorations under the world point, the nearest to it first.
    std::vector<game::WorldObject*> DecorationsAt(Vec2 worldPoint) const;
    void Show();
    /// The game draws no light on a cell that a zone holds, since it would shine over the clouds: while the zones are
    /// shown (`covered`), the editor does the same. Only the lights put out so are lit again, so that one hidden for
    /// another reason (the name filter) stays hidden.
    void CoverLights(bool covered);

    editor::EditorModel& _document;
    editor::EditorData& _data;
    game::TileController& _ground;
    game::SortObjectsController& _objects;
    const game::LightController& _lights;
    LayerVisibility _visibility;
    Ref<Node> _lockTilesContainer;
    Ref<Node> _cloudsContainer;
    std::vector<Marker> _markers;
    std::vector<Ref<Node>> _clouds;
    std::vector<Ref<game::BaseLightComponent>> _coveredLights;
    bool _showAll = false;
    bool _editing = false;
    engine::Random _random;
};

} // namespace editor
