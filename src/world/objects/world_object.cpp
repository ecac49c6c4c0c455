/*
 * Passes changes of look and place on to whichever renderer the object's node has. The renderers
 * are looked up once on creation, and each later call tests for them, so an object with neither is
 * allowed. WorldObject adds what it takes from a model: flip, sorting order, the divisor for its
 * depth and the tile it is filed under.
 */
#include "world/objects/world_object.h"

#include "engine/render/batch/sprite_batch.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/ground/geom_utils.h"

namespace game {
REGISTER_COMPONENT(WorldObject);

void BaseEditorObject::Describe(Fields<BaseEditorObject>& fields)
{
    fields.Add("objectType", &BaseEditorObject::_objectType);
}

void BaseEditorObject::OnCreated()
{
    // Either may be null. A renderer added to the node afterwards is not picked up.
    _spriteRenderer = GetNode().Get<SpriteRenderer>();
    _batchedSprite = GetNode().Get<engine::BatchedSprite>();
}

SpriteRenderer* BaseEditorObject::GetSpriteRenderer() const
{
    return _spriteRenderer.Get();
}

engine::BatchedSprite* BaseEditorObject::GetBatchedSprite() const
{
    return _batchedSprite.Get();
}

const engine::SpritePtr& BaseEditorObject::CurrentSprite() const
{
    // The method returns a reference, so the null sprite needs a lifetime beyond the call.
    static const engine::SpritePtr none;
    if (_spriteRenderer)
        return _spriteRenderer->GetSprite();
    return _batchedSprite ? _batchedSprite->GetSprite() : none;
}

std::string BaseEditorObject::ObjectName() const
{
    const engine::SpritePtr& sprite = CurrentSprite();
    return sprite ? sprite->name : GetNode().Name();
}

void BaseEditorObject::Hide()
{
    if (_spriteRenderer)
        _spriteRenderer->SetEnabled(false);
    if (_batchedSprite)
        _batchedSprite->SetEnabled(false);
}

void BaseEditorObject::Show()
{
    if (_spriteRenderer)
        _spriteRenderer->SetEnabled(true);
    if (_batchedSprite)
        _batchedSprite->SetEnabled(true);
}

void BaseEditorObject::SetColor(Color color)
{
    if (_spriteRenderer)
        _spriteRenderer->SetColor(color);
    if (_batchedSprite)
        _batchedSprite->SetColor(color);
}

void BaseEditorObject::SetSortingOrder(int sortOrder)
{
    // A batched sprite gets no sorting order; for it the call does nothing.
    if (_spriteRenderer)
        _spriteRenderer->SetSortingOrder(sortOrder);
}

void BaseEditorObject::SetName(std::string objName)
{
    GetNode().SetName(std::move(objName));
}

void BaseEditorObject::SetScale(Vec2 scale)
{
    // Keeps the z scale, on which the depth steps between the blocks of a long object depend.
    GetNode().SetLocalScale({scale, GetNode().LocalScale().z});
}

void BaseEditorObject::SetPosition(Vec3 position)
{
    GetNode().SetLocalPosition(position);
    // A batched sprite is told of the move here, which setting the node's position directly would
    // leave out.
    if (_batchedSprite)
        _batchedSprite->Moved();
}

void BaseEditorObject::SetRotate(Vec2 rotate)
{
    GetNode().SetLocalEulerAngles({rotate.x, 0, rotate.y});
}

void BaseEditorObject::UpdateView(engine::SpritePtr sprite)
{
    if (_spriteRenderer)
        _spriteRenderer->SetSprite(std::move(sprite));
    else if (_batchedSprite)
        _batchedSprite->SetSprite(std::move(sprite));
}

void BaseEditorObject::Move(Vec3 pos)
{
    // The incoming z is discarded for sorted objects: y = 300 with a scale of 2 gives z = 150.
    if (_objectType == OBJECT_TYPE::SORT)
        pos.z = pos.y / DepthScale();
    SetPosition(pos);
}

void WorldObject::Init(const SortObjectModel& model)
{
    SetObjectType(model.ObjectType);
    SetId(model.ID);
    _rotate = model.RotateX;
    _shadow = model.IsCastShadow;
    if (GetSpriteRenderer() || GetBatchedSprite()) {
        SetFlip(_rotate);
        SetSortingOrder(model.SortLayer);
    }
}

void WorldObject::Init(std::shared_ptr<const SortObjectModel> sortObjectModel)
{
    // Read before the pointer is moved from. Holding the model also keeps its address valid as a
    // key for as long as this object lives.
    Init(*sortObjectModel);
    _model = std::move(sortObjectModel);
}

float WorldObject::DepthScale() const
{
    // Without a model, or with a ZScale of 0 or less, the divisor is 1, so Move never divides by
    // zero.
    return _model && _model->ZScale > 0 ? _model->ZScale : 1;
}

void WorldObject::SetFlip(bool flipX)
{
    if (SpriteRenderer* renderer = GetSpriteRenderer())
        renderer->SetFlipX(flipX);
    if (engine::BatchedSprite* batched = GetBatchedSprite())
        batched->SetFlipX(flipX);
}

Vec2 WorldObject::SetIndexSource(Vec2 index, bool ignorePivot)
{
    if (ignorePivot) {
        // Starts as a rectangle of no size at the node, so an object without a renderer gets the
        // tile under its own position.
        Rect bounds{Vec2(GetNode().Position()), Vec2(GetNode().Position())};
        if (SpriteRenderer* renderer = GetSpriteRenderer())
            bounds = renderer->WorldBounds();
        else if (engine::BatchedSprite* batched = GetBatchedSprite())
            bounds = batched->WorldBounds();
        // World bounds depend on position, scale and sprite, so these must be set before the call.
        // Bounds from (0, 0) to (128, 64) give the tile under (64, 32).
        index = GeomUtils::CalcTileIndex({bounds.Center(), GetNode().Position().z});
    }
    SetIndexSourceValue(index);
    return index;
}

} // namespace game
