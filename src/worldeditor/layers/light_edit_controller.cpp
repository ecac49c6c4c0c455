#include "worldeditor/layers/light_edit_controller.h"

#include "core/resources/resource_manager.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/text_renderer.h"
#include "model/world/world_model.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/light_component.h"
#include "world/ground/geom_utils.h"
#include "world/scene/world_layers.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/layers/document_list.h"
#include "worldeditor/layers/layer_views.h"
#include "worldeditor/model/editor_model.h"

#include <algorithm>

namespace editor {
REGISTER_EDITOR_LAYER(EditableType::Light, LightEditController);

namespace {

/// The label over a view with its id.
constexpr std::string_view IdLabelTemplate = "EditorIdLabel";

/// The layer stands while it is shown, or while the lamps are lit; the ids over the glows only while it is shown.
void ShowAsAsked(const EditorData& data, Node& container)
{
    const bool shown = !data.IsHidden(HideType::Lights);
    container.SetActive(shown || data.LampsLit());
    for (const LightObject* view : container.GetAllInChildren<LightObject>())
        view->IdLabel().SetActive(shown);
}

} // namespace

void LightObject::Init(std::shared_ptr<const game::LightModel> lightModel, const engine::SpritePtr& checker)
{
    _lightModel = std::move(lightModel);
    SetId(_lightModel->ID);
    SetObjectType(game::OBJECT_TYPE::ABOVE);
    // Read from the node itself: a view made under a hidden layer is not created until the layer shows.
    if (auto* glow = GetNode().Get<engine::SpriteRenderer>(); glow && !glow->GetSprite())
        glow->SetSprite(checker);
    // A light that burns all day stands at its own depth among the glows.
    if (GetNode().Get<game::AllDayLightComponent>()) {
        const Vec3 at = GetNode().Position();
        GetNode().SetPosition({at.x, at.y, _lightModel->ZPos});
    }
    SetIndexSourceValue(game::GeomUtils::CalcTileIndex(GetNode().Position()));
    _idLabel = engine::Instantiate(IdLabelTemplate, GetNode());
    _idLabel->Require<engine::TextRenderer>().SetText(_lightModel->ID);
}

LightEditController::LightEditController(const EditorLayerContext& context)
    : _lightModels(context.document.WorldModel().Lights),
      _world(context.layers.LightController()),
      _checker(context.resources ? context.resources->GetSpriteByName(EditorResourceManager::MissingTextureName)
                                 : nullptr),
      _data(context.data)
{
}

void LightEditController::SetContainers(const EditorContainers& containers)
{
    _world.SetContainer(containers.light);
    _world.Keep(containers.kept.lights);
    _container = containers.light;
    const auto show = [&data = _data, container = Ref<Node>(containers.light)] {
        if (container)
            ShowAsAsked(data, *container);
    };
    _data.HiddenChanged.Connect(&containers.light, [show](HideType changed, bool) {
        if (changed == HideType::Lights)
            show();
    });
    _data.LampsLitChanged.Connect(&containers.light, [show](bool) { show(); });
}

engine::Task<> LightEditController::Build()
{
    for (const auto& light : _lightModels)
        ApplyLight(light);
    // What is made under a hidden layer is not set up until it shows, so the layer takes its state once built.
    if (_container)
        ShowAsAsked(_data, *_container);
    co_return;
}

void LightEditController::Clear()
{
    _lightObjects.clear();
}

LightObject* LightEditController::ApplyLight(std::shared_ptr<game::LightModel> lightModel)
{
    try {
        _world.ApplyLight(lightModel);
    } catch (const std::exception& error) {
        Log::Error("{}: [{}] {}: {}", File, IndexIn(_lightModels, *lightModel), lightModel->ID, error.what());
        return nullptr;
    }
    // The world's glow, just made: its kind follows the light's "Type", and the editor shows it lit.
    game::BaseLightComponent& light = *_world.LightComponents().back();
    light.Show(0);
    LightObject& view = light.GetNode().Add<LightObject>();
    view.Init(std::move(lightModel), _checker);
    view.IdLabel().SetActive(!_data.IsHidden(HideType::Lights));
    _lightObjects.emplace_back(view);
    return &view;
}

bool LightEditController::AddLight(std::shared_ptr<game::LightModel> lightModel)
{
    return AddShown(_lightModels, std::move(lightModel), [this](auto listed) { ApplyLight(std::move(listed)); });
}

bool LightEditController::RemoveLight(const game::LightModel& lightModel)
{
    return RemoveShown(_lightModels, lightModel, [this](const auto& gone) { DestroyLight(gone); });
}

void LightEditController::Rebuild(const game::LightModel& lightModel)
{
    if (auto listed = Listed(_lightModels, lightModel)) {
        DestroyLight(*listed);
        ApplyLight(std::move(listed));
    }
}

void LightEditController::DestroyLight(const game::LightModel& lightModel)
{
    // Every view of that very model goes, a building's second one too, and leaves the lists.
    while (_world.ViewOf(lightModel))
        _world.RemoveLight(lightModel);
    std::erase_if(_lightObjects, [&](const engine::Ref<LightObject>& view) {
        return !view || view->GetNode().IsDoomed() || &view->LightModel() == &lightModel;
    });
}

std::vector<LightObject*> LightEditController::Views() const
{
    return Standing(_lightObjects);
}

std::vector<game::BaseEditorObject*> LightEditController::GetObjectsByIndex(Vec2 index) const
{
    std::vector<game::BaseEditorObject*> found;
    for (LightObject* view : Views())
        if (view->IndexSource() == index)
            found.push_back(view);
    return found;
}

} // namespace editor
