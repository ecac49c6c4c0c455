#pragma once

#include "core/vocabulary.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {
class BatchedSprite;
}

namespace game {

class RoofUpgradeObject;
class UpgradePartComponent;
class WorldObject;
struct TileModel;

/// A ground tile of the world, with what stands on it: the lock zones' clouds, sorted objects, building parts and
/// roofs. Its picture is drawn with the rest of the ground, in one batch.
class TileObject final : public Component {
public:
    engine::BatchedSprite* SpriteRenderer() const { return _spriteRenderer.Get(); }
    bool IsEven() const { return _isEven; }
    Vec2 IndexSource() const { return _indexSource; }
    void SetEven(bool even) { _isEven = even; }
    void SetIndexSource(Vec2 index) { _indexSource = index; }

    /// Only when it has a renderer.
    void ChangeColor(Color color);
    /// Shows the sprite; null takes it off.
    void UpdateView(engine::SpritePtr sprite);

    /// What a lock zone greys with the tile, and gives back when the last zone that holds it opens: its borders and
    /// the objects, building parts and roofs that stand on it.
    void Hold(game::WorldObject& object);
    void Hold(UpgradePartComponent& part);
    void Hold(RoofUpgradeObject& roof);
    const std::vector<Ref<game::WorldObject>>& HeldObjects() const { return _heldObjects; }
    const std::vector<Ref<UpgradePartComponent>>& HeldParts() const { return _heldParts; }
    const std::vector<Ref<RoofUpgradeObject>>& HeldRoofs() const { return _heldRoofs; }

    std::shared_ptr<const game::TileModel> TileModel;

private:
    void OnCreated() override;

    std::vector<Ref<game::WorldObject>> _heldObjects;
    std::vector<Ref<UpgradePartComponent>> _heldParts;
    std::vector<Ref<RoofUpgradeObject>> _heldRoofs;

    Vec2 _indexSource{0};
    bool _isEven = false;
    Ref<engine::BatchedSprite> _spriteRenderer;
};

} // namespace game
