#pragma once

#include "gamefield/rules/geometry/direction.h"
#include "gamefield/view/effects/effect_pools.h"
#include "gamefield/view/effects/hud_targets.h"

namespace game {

/// A booster's icon on its way from its button to the cell at `from`, and on to that at `to`.
struct BoosterLeap {
    Vec2 from;
    Vec2 to;
    GamefieldBoosterType type;
    float seconds;
    bool rotate;
};

/// The effects that play at cells. Each routine gives back what it takes from the pools; `IFieldEffects` explains the
/// arguments.
class CellEffects {
public:
    CellEffects(EffectPools& pools, EffectSurroundings surroundings);

    Routine Simple(Vec2 position, VFX_TYPE type, float delay, float customDuration, bool globalPosition,
                   int orientation);
    Routine Beam(Vec2 from, Vec2 to, VFX_TYPE type, float delay, float customDuration);
    Routine Multi(Vec2 position, float delay, float duration);
    Routine SwapMarker(Vec2 position, Direction direction, float delay);
    Routine NewSpecial(Vec2 from, Vec2 to, SPEC_TYPE type, int orientation, float delay);
    Routine Combine(Vec2 position, int color, std::vector<Vec2> offsets, float delay);
    Routine MergeSpecials(Vec2 position1, Vec2 position2, GameFieldChipData chip1, GameFieldChipData chip2, float delay,
                          float duration);
    Routine Booster(BoosterLeap leap, float delay);
    Routine RefusedBooster(BoosterLeap leap, float delay, bool revert);

    /// There is one marker at most.
    void ShowTapMarker(Vec2 position);
    void RemoveTapMarker();

    bool IsDistorting() const { return engine::Now() < _distortingUntil; }

private:
    Node& TakeAt(VFX_TYPE type, Vec2 position);
    float SecondsToShow(VFX_TYPE type, float customDuration) const;
    SpriteRenderer& createSpecChipIcon(std::string name, Vec2 position, const GameFieldChipData& chip, int orderMod);
    SpriteRenderer& LoadFly(SpriteRenderer& fly, SPEC_TYPE cargo, int order, float duration);

    /// Null when the booster bar is not open.
    SpriteRenderer* StartLeap(const BoosterLeap& leap, SORTING_LAYER_NAME layer);

    EffectPools& _pools;
    const EffectCatalog& _catalog;
    EffectSurroundings _surroundings;
    Ref<Node> _tapMarker;
    double _distortingUntil = 0;
};

} // namespace game
