#pragma once

#include "engine/scene/component.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/zone_folders.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace game {
struct BuilderZoneModel;
struct WorldModel;
} // namespace game

namespace editor {

class SaveController;

/// A drawn cell of a builder zone.
class BuilderZoneTile final : public Component {
public:
    void Init(Vec2 index) { _indexSource = index; }
    Vec2 IndexSource() const { return _indexSource; }
    void ChangeColor(Color color);

private:
    Vec2 _indexSource{0};
};

/// The document's builder zones: named sets of cells whose content can be cut out of the world into files of their
/// own, in a folder named by the zone's id in the world folder. It draws the cells of the zone being edited, or of
/// every zone, and crops a zone: what stands on its cells leaves the world's files for the zone's. Every folder
/// operation goes through `ZoneFolders`, so that a zone's id reaches no further than its own folder.
class BuildersZoneEditController final : public BaseEditorWorldController {
public:
    /// The colours of the zones in the view of every zone, in this order; the zone being edited is drawn in the first.
    static constexpr std::array<std::pair<std::string_view, Color>, 6> BuilderZoneColors{{
        {"magenta", {1, 0, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"white", {1, 1, 1, 1}},
    }};
    static constexpr float TileAlpha = 0.4f;

    explicit BuildersZoneEditController(const EditorLayerContext& context);
    ~BuildersZoneEditController() override;

    /// Takes the "Builder Zone Tiles" container.
    void SetContainers(const EditorContainers& containers) override;
    /// Draws again what was shown before the world was built anew: the zone being edited, or every zone.
    engine::Task<> Build() override;
    void Clear() override;
    /// Zone cells are no objects of the world.
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(Vec2) const override { return {}; }

    /// The world folder, in which each zone has a folder of its own; the editor sets it when it starts.
    void SetSavePath(std::filesystem::path worldFolder) { _folders = ZoneFolders(std::move(worldFolder)); }
    const ZoneFolders& Folders() const { return _folders; }

    game::Elements<game::BuilderZoneModel>& BuilderZones() const { return _builderZonesModels; }
    /// A new zone "BuilderZone_" and a number from 0 to 9999, with no cells; not listed.
    std::shared_ptr<game::BuilderZoneModel> CreateBuilderZone() const;
    /// Lists the zone and makes its folder; refused for an id that is taken or cannot name a folder.
    std::optional<std::string> AddBuilderZone(std::shared_ptr<game::BuilderZoneModel> zone);
    /// Takes the listed zone of that id out of the list and deletes its folder with its files. A zone whose id names
    /// no folder of its own leaves the list, and no folder is touched. Where other files name the zone, that is said.
    std::optional<std::string> RemoveBuilderZone(const game::BuilderZoneModel& zone);
    /// Gives the zone a new id, moving its folder; refused for an id that is taken or cannot name a folder, and when
    /// a folder of that name exists. Where other files name the zone by its old id, that is said.
    std::optional<std::string> Rename(game::BuilderZoneModel& zone, const std::string& id);

    /// Draws the zone's cells in magenta: it is the zone being edited.
    void BuildZone(std::shared_ptr<game::BuilderZoneModel> zone);
    /// Takes the drawn cells away; the zone stays the one last drawn.
    void DestroyZone();
    const std::shared_ptr<game::BuilderZoneModel>& CurrentBuilderZone() const { return _currentBuilderZone; }
    /// Adds the cell to the zone being edited and draws it, or takes it out; answers whether the zone changed.
    bool EditTile(Vec2 cell, bool add);
    /// Draws every zone's cells, zone i in colour i mod 6, or takes them away.
    void ShowAll(bool show);
    bool IsShowingAll() const { return _showAll; }
    /// The cells drawn now.
    std::size_t DrawnTiles() const { return _tiles.size(); }

    /// What stands on the zone's cells in the open document, each once: lights, decorations, templates, roofs and key
    /// objects, and the ground tiles. Decorations are found through the decorations' layer where `editor` has one, by
    /// the tile each stands on; the rest by the cell of their position.
    game::WorldModel GetZoneObjects(const game::BuilderZoneModel& zone, const WorldEditorController* editor) const;
    /// Cuts the zone out of the world: the zone's files as they are on disk, with what stands on its cells, each once,
    /// go into its folder, and out of the world's files; the document loses them only once every file is written.
    std::optional<std::string> Crop(const game::BuilderZoneModel& zone, SaveController& save,
                                    const WorldEditorController* editor);
    /// The same through the editor's hub, then the world is built again, so that what left shows no more.
    std::optional<std::string> Crop(const game::BuilderZoneModel& zone);

private:
    BuilderZoneTile& ApplyTile(Vec2 cell, Color color);
    void Draw(const game::BuilderZoneModel& zone, Color color);

    game::Elements<game::BuilderZoneModel>& _builderZonesModels;
    editor::EditorModel& _document;
    editor::EditorData& _data;
    ZoneFolders _folders;
    Ref<Node> _builderZoneContainer;
    std::shared_ptr<game::BuilderZoneModel> _currentBuilderZone;
    std::vector<Ref<BuilderZoneTile>> _tiles;
    bool _showAll = false;
};

} // namespace editor
