#pragma once

#include "gamefield/rules/model/rune_data.h"
#include "gamefield/view/effects/effect_pools.h"
#include "gamefield/view/effects/hud_targets.h"

#include <memory>

namespace game {

class BaseAnimator;
class GoalAnimator;

/// A collected goal on its way from the board to the goals panel.
struct GoalFlight {
    Vec2 position;
    GOAL_TYPE type;
    int color;
    float startScale;
    float endScale;
    float seconds;
    /// Grows from nothing.
    bool needStartScale;
};

/// The effects whose icon travels, between cells or between the board and the goals panel. Each routine gives back
/// what it takes from the pools; `IFieldEffects` explains the arguments. Without the panel, flights to and from it
/// show nothing.
class FlyingIcons {
public:
    FlyingIcons(EffectPools& pools, EffectSurroundings surroundings);

    void StepAnimators(float deltaTime);

    Routine Goal(GoalFlight flight, float delay);
    Routine Rune(Vec2 position, RUNE_TYPE type, float delay, float duration);
    Routine Coin(Vec2 position, float delay, float duration);
    Routine BonusSpecial(Vec3 target, SPEC_TYPE type, int orientation, float delay, float duration);
    Routine Special(Vec2 from, Vec2 to, VFX_TYPE type, SPEC_LOGIC logic, int orientation, float delay, float duration);
    Routine Leaf(Vec2 from, Vec2 to, float delay, float duration);

private:
    Routine Spiral(Vec2 from, Vec2 to, Ref<Node> exhaust, SPEC_LOGIC logic, float duration);
    Routine Toss(Vec2 from, Vec2 to, Ref<Node> carrier, SPEC_LOGIC logic, int orientation, float duration);

    /// 1 at the left edge of the visible board, 0 at the right.
    float BendAt(float x) const;
    std::shared_ptr<GoalAnimator> FlyToPanel(GameFieldShadowController& icon, Vec2 position, Vec3 target,
                                             float seconds);

    /// Null when there is no template for it.
    Node* AttachTrail(Node& icon, Vec3 offset);

    /// Takes an effect off its icon, so that it dies away where it is.
    void LeaveBehind(Node* effect);

    EffectPools& _pools;
    const EffectCatalog& _catalog;
    EffectSurroundings _surroundings;
    std::vector<std::shared_ptr<BaseAnimator>> _animators;
};

} // namespace game
