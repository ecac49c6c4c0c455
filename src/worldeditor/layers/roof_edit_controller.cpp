/*
 * Shows the document's loose roofs as nodes under one container and fills in their sprites as they
 * load. `ApplyRoof` makes the node and view first and records the view in `_views`; only when a
 * sprite arrives does the view get its tile and enter `_roofObjects`, which the lookup by tile
 * reads. Adding, removing and rebuilding go by the document's list and make or destroy views to
 * match. `SetContainers` has to run before a roof is applied, or `ApplyRoof` throws.
 */
#include "worldeditor/layers/roof_edit_controller.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/world/world_model.h"
#include "world/ground/geom_utils.h"
#include "world/scene/world_sprites.h"
#include "worldeditor/layers/document_list.h"
#include "worldeditor/layers/layer_views.h"
#include "worldeditor/model/editor_model.h"

#include <algorithm>

namespace editor {
REGISTER_EDITOR_LAYER(EditableType::Roof, RoofEditController);

namespace {

/// Where roofs are sorted: over the rest of the world.
constexpr std::string_view RoofSortingLayer = "Above";

} // namespace

void RoofObject::Init(std::shared_ptr<const game::DisappearanceObjectModel> roofModel)
{
    _roofModel = std::move(roofModel);
    SetId(_roofModel->ID);
    SetObjectType(game::OBJECT_TYPE::ABOVE);
    SetName("Roof_" + _roofModel->ID);
    GetNode().SetLocalPosition({_roofModel->Position, 0});
    GetNode().SetLocalScale({_roofModel->Scale, 1});
}

RoofEditController::RoofEditController(const EditorLayerContext& context)
    : _roofs(context.document.WorldModel().DisappearanceObjectModels),
      _sprites(context.sprites),
      _visibility(context.data)
{
}

void RoofEditController::SetContainers(const EditorContainers& containers)
{
    _container = containers.roofs;
    _visibility.Follow(HideType::Roofs, containers.roofs);
}

engine::Task<> RoofEditController::Build()
{
    std::vector<engine::Task<>> loads;
    for (const auto& roof : _roofs)
        loads.push_back(ApplyRoof(roof));
    // Comes before the wait, so that hiding the layer does not depend on sprites that are slow to
    // load.
    _visibility.Apply();
    co_await engine::WhenAll(std::move(loads));
}

void RoofEditController::Clear()
{
    _views.clear();
    _roofObjects.clear();
}

// Takes the model by value, so that the coroutine's own pointer keeps it alive across the wait.
engine::Task<> RoofEditController::ApplyRoof(std::shared_ptr<game::DisappearanceObjectModel> roofModel)
{
    if (!_container)
        throw std::logic_error("the roofs have no layer to live on");
    Node& node = _container->AddChild("Roof");
    node.Add<engine::SpriteRenderer>().SetSortingLayer(RoofSortingLayer);
    const engine::Ref<RoofObject> view = node.Add<RoofObject>();
    view->Init(roofModel);
    // Recorded before the load, so that `DestroyViews` can find a view that still waits for its
    // sprite.
    _views.push_back(view);
    if (roofModel->Name.empty() || !_sprites)
        co_return;
    try {
        std::shared_ptr<const engine::Sprite> sprite = co_await _sprites->GetSpriteAsset(roofModel->Name);
        // The view may have been destroyed during the wait, by a removal or a rebuild; its ref is
        // then null.
        if (!view)
            co_return;
        // Read from the node itself: a view made under a hidden layer is not created until the layer shows.
        view->GetNode().Require<engine::SpriteRenderer>().SetSprite(std::move(sprite));
        view->SetIndexSourceValue(game::GeomUtils::CalcTileIndex(view->GetNode().Position()));
        _roofObjects.push_back(view);
    } catch (const std::exception& error) {
        Log::Error("{}: {}: {}", File, roofModel->ID, error.what());
    }
}

bool RoofEditController::AddRoof(std::shared_ptr<game::DisappearanceObjectModel> roofModel)
{
    return AddShown(_roofs, std::move(roofModel), [this](auto listed) { ApplyRoof(std::move(listed)); });
}

bool RoofEditController::RemoveRoof(const game::DisappearanceObjectModel& roofModel)
{
    return RemoveShown(_roofs, roofModel, [this](const auto& gone) { DestroyViews(gone); });
}

void RoofEditController::Rebuild(const game::DisappearanceObjectModel& roofModel)
{
    if (auto listed = Listed(_roofs, roofModel)) {
        // The old view goes first, since views are destroyed by model and the new one shows the
        // same model.
        DestroyViews(*listed);
        ApplyRoof(std::move(listed));
    }
}

void RoofEditController::DestroyViews(const game::DisappearanceObjectModel& roofModel)
{
    DestroyViewsOf(_views, roofModel, &RoofObject::RoofModel);
    // Is given no model and only drops refs whose view has gone, so it has to follow the
    // destroying.
    std::erase_if(_roofObjects, Gone<RoofObject>);
}

std::vector<RoofObject*> RoofEditController::Views() const
{
    return Standing(_views);
}

std::vector<game::BaseEditorObject*> RoofEditController::GetObjectsByIndex(Vec2 index) const
{
    std::vector<game::BaseEditorObject*> found;
    for (RoofObject* view : Standing(_roofObjects))
        if (view->IndexSource() == index)
            found.push_back(view);
    return found;
}

} // namespace editor
