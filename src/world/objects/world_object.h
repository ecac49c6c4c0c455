#pragma once

#include "core/vocabulary.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "model/world/world_objects.h"

namespace engine {
class BatchedSprite;
}

namespace game {

/// The view of anything placed on the world map, shared by the running world and the editor: its id, kind, renderer
/// and tile. The renderer is the sprite renderer of its template, or, for ground that is drawn in batches, a
/// `BatchedSprite`.
class BaseEditorObject : public Component {
public:
    static void Describe(Fields<BaseEditorObject>& fields);

    /// Null for a batched object.
    SpriteRenderer* GetSpriteRenderer() const;
    /// Null for one with a sprite renderer.
    engine::BatchedSprite* GetBatchedSprite() const;
    const engine::SpritePtr& CurrentSprite() const;

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    OBJECT_TYPE ObjectType() const { return _objectType; }
    void SetObjectType(OBJECT_TYPE type) { _objectType = type; }
    Vec2 IndexSource() const { return _indexSource; }
    void SetIndexSourceValue(Vec2 index) { _indexSource = index; }
    Vec2 CustomIndexSource() const { return _customIndexSource; }
    void SetCustomIndexSource(Vec2 index) { _customIndexSource = index; }

    /// The name of its sprite, or else that of its node.
    virtual std::string ObjectName() const;
    virtual void Hide();
    virtual void Show();
    virtual void SetColor(Color color);
    virtual void SetSortingOrder(int sortOrder);

    void SetName(std::string objName);
    void SetScale(Vec2 scale);
    void SetPosition(Vec3 position);
    /// Euler angles (x, 0, y) in degrees.
    void SetRotate(Vec2 rotate);

    /// Shows the sprite; null takes it off.
    void UpdateView(engine::SpritePtr sprite);

    /// Puts it at `pos`, except that an object sorted by depth takes its depth from the y, divided by its model's
    /// `ZScale`.
    virtual void Move(Vec3 pos);

protected:
    void OnCreated() override;
    virtual float DepthScale() const { return 1; }

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<engine::BatchedSprite> _batchedSprite;
    std::string _id;
    OBJECT_TYPE _objectType = OBJECT_TYPE::NONE;
    Vec2 _indexSource{0};
    Vec2 _customIndexSource{0};
};

/// The view of a sorted object of the world, of a ground tile's border, and of an object that the editor places.
class WorldObject : public BaseEditorObject {
public:
    bool IsEven() const { return _isEven; }
    void SetEven(bool even) { _isEven = even; }
    const std::string& ID() const { return Id(); }

    /// Takes the kind, id, flip, shadow and sorting order of the model.
    void Init(const SortObjectModel& sortObjectModel);
    const SortObjectModel* Model() const { return _model.get(); }
    void Init(std::shared_ptr<const SortObjectModel> sortObjectModel);

    /// Only when it has a renderer.
    void ChangeColor(Color color) { SetColor(color); }
    virtual void SetFlip(bool flipX);
    void SetLayer(int layer) { SetSortingOrder(layer); }

    /// The tile it is filed under: `index` itself, or with `ignorePivot` the tile under the middle of its picture.
    Vec2 SetIndexSource(Vec2 index, bool ignorePivot);

protected:
    float DepthScale() const override;

private:
    bool _isEven = false;
    bool _rotate = false;
    bool _shadow = false;
    std::shared_ptr<const SortObjectModel> _model;
};

} // namespace game
