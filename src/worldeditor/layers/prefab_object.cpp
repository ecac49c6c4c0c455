/*
 * Ties a scene node to the model of a placed template, taking id, position and depth from the
 * model and switching the whole node to hide or show it.
 */
#include "worldeditor/layers/prefab_object.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/world/world_objects.h"

namespace editor {

void PrefabObject::Init(std::shared_ptr<const game::PrefabObjectModel> prefabObjectModel)
{
    _prefabObjectModel = std::move(prefabObjectModel);
    SetObjectType(game::OBJECT_TYPE::SORT);
    SetId(_prefabObjectModel->ID);
    SetPosition({_prefabObjectModel->Position, _prefabObjectModel->ZPosition});
}

std::string PrefabObject::ObjectName() const
{
    // Before `Init` there is no model, and the base class gives the name.
    return _prefabObjectModel ? _prefabObjectModel->PrefabName : BaseEditorObject::ObjectName();
}

void PrefabObject::Hide()
{
    GetNode().SetActive(false);
}

void PrefabObject::Show()
{
    GetNode().SetActive(true);
}

void PrefabObject::Move(engine::Vec3 pos)
{
    // With a `ZPosition` of 5, a move to (1, 2, 9) ends at (1, 2, 5).
    SetPosition({pos.x, pos.y, _prefabObjectModel ? _prefabObjectModel->ZPosition : pos.z});
}

bool PrefabObject::ShowsSprite() const
{
    for (const engine::SpriteRenderer* renderer : GetNode().GetAllInChildren<engine::SpriteRenderer>())
        if (renderer->GetSprite())
            return true;
    return false;
}

} // namespace editor
