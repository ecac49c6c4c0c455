#pragma once

#include "world/objects/world_object.h"
#include "worldeditor/layers/layer_visibility.h"
#include "worldeditor/world_editor_controller.h"

#include <memory>
#include <string_view>

namespace game {
struct DisappearanceObjectModel;
class WorldSprites;
} // namespace game

namespace editor {

/// The editor's view of a loose roof: its sprite over everything else, named "Roof_" and its id.
class RoofObject final : public game::BaseEditorObject {
public:
    void Init(std::shared_ptr<const game::DisappearanceObjectModel> roofModel);
    const game::DisappearanceObjectModel& RoofModel() const { return *_roofModel; }

private:
    std::shared_ptr<const game::DisappearanceObjectModel> _roofModel;
};

/// The editor's roofs: the document's own list of loose roofs, each shown by its sprite, the checker for one that no
/// source holds. A roof without a sprite name has a view that no lookup by tile returns. Ctrl+F8 hides and shows them.
class RoofEditController final : public BaseEditorWorldController {
public:
    static constexpr std::string_view File = "roofs.json";

    explicit RoofEditController(const EditorLayerContext& context);

    void SetContainers(const EditorContainers& containers) override;
    /// Makes every view at once; the sprites follow as they load.
    engine::Task<> Build() override;
    void Clear() override;
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(Vec2 index) const override;

    const game::Elements<game::DisappearanceObjectModel>& DisappearanceObjects() const { return _roofs; }

    /// Makes the roof's view, and gives it its sprite once that has loaded.
    engine::Task<> ApplyRoof(std::shared_ptr<game::DisappearanceObjectModel> roofModel);
    /// Appends the roof to the document and shows it. False, with nothing changed, for an id listed.
    bool AddRoof(std::shared_ptr<game::DisappearanceObjectModel> roofModel);
    /// Takes that very model out of the document, with its view. False for one not listed.
    bool RemoveRoof(const game::DisappearanceObjectModel& roofModel);
    /// Shows the model anew after its fields changed.
    void Rebuild(const game::DisappearanceObjectModel& roofModel);

    /// Every view standing now, with a sprite or without, in the order made.
    std::vector<RoofObject*> Views() const;

private:
    void DestroyViews(const game::DisappearanceObjectModel& roofModel);

    game::Elements<game::DisappearanceObjectModel>& _roofs;
    const game::WorldSprites* _sprites;
    LayerVisibility _visibility;
    engine::Ref<Node> _container;
    std::vector<engine::Ref<RoofObject>> _views;
    /// Those views that took a sprite, in the order their sprites came.
    std::vector<engine::Ref<RoofObject>> _roofObjects;
};

} // namespace editor
