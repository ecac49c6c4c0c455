#pragma once

#include "world/objects/world_object.h"
#include "worldeditor/world_editor_controller.h"

#include <memory>
#include <string_view>

namespace game {
class BaseLightComponent;
class LightController;
struct LightModel;
} // namespace game

namespace editor {

class EditorData;

/// The editor's view of a light: the world's own glow of the light's kind, lit, with the light's id over it. A glow
/// that the lights' atlas does not hold shows the checker; the model keeps the name it was read with.
class LightObject final : public game::BaseEditorObject {
public:
    /// Takes the model; `checker` stands in for a glow that the atlas lacks.
    void Init(std::shared_ptr<const game::LightModel> lightModel, const engine::SpritePtr& checker);
    const game::LightModel& LightModel() const { return *_lightModel; }
    /// The label with the light's id.
    Node& IdLabel() const { return *_idLabel; }

private:
    std::shared_ptr<const game::LightModel> _lightModel;
    Ref<Node> _idLabel;
};

/// The editor's lights: the document's own list, each built by the world's layer as its "Type" says, where the game
/// builds it, and given its id. The layer starts hidden (Ctrl+F7 shows it). While the time of day has the lamps lit,
/// the glows stand whether the layer is shown or not, as the game shows them, and the ids only while it is. A light of
/// no known kind is logged and skipped. A look of a building that names a light gives it a second view, through
/// `ApplyLight`.
class LightEditController final : public BaseEditorWorldController {
public:
    static constexpr std::string_view File = "light.json";

    explicit LightEditController(const EditorLayerContext& context);

    void SetContainers(const EditorContainers& containers) override;
    engine::Task<> Build() override;
    void Clear() override;
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(Vec2 index) const override;

    const game::Elements<game::LightModel>& LightModels() const { return _lightModels; }

    /// Builds a view of the light; null for one of no known kind, which is logged.
    LightObject* ApplyLight(std::shared_ptr<game::LightModel> lightModel);
    /// Appends the light to the document and builds its view. False, with nothing changed, for an id listed.
    bool AddLight(std::shared_ptr<game::LightModel> lightModel);
    /// Takes that very model out of the document, with every view of it. False for one not listed.
    bool RemoveLight(const game::LightModel& lightModel);
    /// Builds the model's views anew after its fields changed.
    void Rebuild(const game::LightModel& lightModel);

    /// The views standing now, in the order they were made.
    std::vector<LightObject*> Views() const;

private:
    void DestroyLight(const game::LightModel& lightModel);

    game::Elements<game::LightModel>& _lightModels;
    game::LightController& _world;
    engine::SpritePtr _checker;
    EditorData& _data;
    Ref<Node> _container;
    std::vector<engine::Ref<LightObject>> _lightObjects;
};

} // namespace editor
