/*
 * Keeps one preview sprite in step with the editor's brush and pointer. The sprite is made once on
 * creation, hidden, and each late update then shows, moves or hides it.
 */
#include "worldeditor/drag_helper_controller.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_system_controller.h"

namespace editor {
namespace {

constexpr float Transparency = 0.5f;
/// In front of every layer of the world.
constexpr float Depth = -9500;

} // namespace

void DragHelperController::OnCreated()
{
    // On a node of its own, which hides while this one goes on following the brush.
    auto& renderer = GetNode().AddChild("Preview").Add<engine::SpriteRenderer>();
    renderer.SetSortingLayer("Above");
    renderer.SetSortingOrder(32000);
    renderer.SetColor({1, 1, 1, Transparency});
    helper = renderer;
    renderer.GetNode().SetActive(false);
}

void DragHelperController::Refresh()
{
    const EditorData* data = BaseMonoController::EditorData();
    const std::optional<EditorBrush>* brush = data ? &data->currentBrush() : nullptr;
    const bool placing = brush && *brush && (*brush)->icon &&
                         ((*brush)->type == EditableType::Sort || (*brush)->type == EditableType::Prefab);
    // The pointer is asked only when the brush can be previewed, and an unset callback counts as
    // no position. A value here therefore also proves that the brush and the data exist, which the
    // lines after the early return rely on.
    const std::optional<Vec2> at = placing && _pointer ? _pointer() : std::nullopt;
    Node& preview = helper->GetNode();
    preview.SetActive(at.has_value());
    if (!at)
        return;
    helper->SetSprite((*brush)->icon);
    const bool decoration = (*brush)->type == EditableType::Sort;
    const SortObjectSettings& settings = data->SortObjectSettings;
    helper->SetFlipX(decoration && settings.Rotate);
    // The size and flip settings belong to decorations; a template is shown unflipped at scale 1,
    // whatever they hold.
    preview.SetLocalScale(decoration ? Vec3(settings.ScaleX, settings.ScaleY, 1) : Vec3(1));
    preview.SetLocalPosition({*at, Depth});
}

} // namespace editor
