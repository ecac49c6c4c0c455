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
struct WorldEditorBrush;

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
    void updateView(engine::SpritePtr sprite);
    /// The brush's variant, a random one for -1; no brush shows none.
    void updateView(const WorldEditorBrush* brush, int variant);

    const std::vector<Ref<engine::Component>>& ZoneDecorAttachedToThisTile() const
    {
        return zoneDecorAttachedToThisTile;
    }
    void SetupDecorObject(engine::Component& spriteRenderer);
    void ClearZoneDecorAttachedToThisTile() { zoneDecorAttachedToThisTile.clear(); }

    std::vector<Ref<engine::Component>> zoneDecorAttachedToThisTile;
    std::vector<Ref<game::WorldObject>> WorldObjects;
    std::vector<Ref<UpgradePartComponent>> UpgradePartComponents;
    std::vector<Ref<RoofUpgradeObject>> DisappearanceObjects;
    std::shared_ptr<const game::TileModel> TileModel;

private:
    void OnCreated() override;

    Vec2 _indexSource{0};
    bool _isEven = false;
    Ref<engine::BatchedSprite> _spriteRenderer;
};

} // namespace game
