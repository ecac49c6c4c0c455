/*
 * Keeps reusable nodes for the effects, the goal icons and the plain icons, all created under one
 * holder. The constructor makes an inactive original for each kind in the catalog and works out
 * how long that kind lasts. Taking an effect restarts its figure, while returning an icon kills
 * its tweens and restores its look from the original. Whoever takes a node must give it back to
 * the pool it came from.
 */
#include "gamefield/view/effects/effect_pools.h"

#include "engine/clips/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "gamefield/view/effects/game_field_shadow_controller.h"

namespace game {
namespace {

using enum VFX_TYPE;

constexpr int LargePool = 30;
constexpr int SmallPool = 4;

// A run of kinds, both ends included, that share a duration. It depends on the order of VFX_TYPE,
// so a kind inserted between two ends joins the run.
struct FixedDuration {
    VFX_TYPE first;
    VFX_TYPE last;
    float seconds;
};

constexpr FixedDuration FixedDurations[] = {
    {LINEAR, LINEAR_CROSS, 1.5f},
    {MULTI_MULTI, MULTI_MULTI, 2.5f},
    {GLASS_1, GLASS_2, 1.7f},
    {CHIP_BLOCK_1, CHIP_BLOCK_2, 1},
    {WALL_1, WALL_3, 1.1f},
    {CREATE_SPEC_CHIP, CREATE_SPEC_CHIP, 0.3f},
    {LINEAR_ACTIVATE, LINEAR_ACTIVATE, 2},
    {BOMB_GLOW, FLY_GLOW, 0.4f},
    {MULTI_LINE_1, MULTI_LINE_6, 1.2f},
    {MULTI_PRE_1, MULTI_PRE_6, 0.5f},
    {MULTI_TOKEN_1, MULTI_TOKEN_6, 1},
    {CHIP_BOX_1, CHIP_BOX_3, 1.7f},
    {CELL_TAP, CELL_TAP, 1.5f},
    {RESHUFFLE, RESHUFFLE, 2.2f},
    {CHIP_BOX_4, CHIP_BOX_5, 1.7f},
};

int InitialPoolSize(VFX_TYPE type)
{
    const bool isCommon =
        (type >= COLOR_1 && type <= COLOR_6) || type == COMBINE_TO_SPEC_CHIP || type == COMBINE_SPEC_CHIP_FORM;
    return isCommon ? LargePool : SmallPool;
}

// The table goes first; otherwise the longest particle system or the figure's clip counts,
// whichever is longer. A length of 0 or an endless one gives no value.
std::optional<float> DurationOf(VFX_TYPE type, Node& effect)
{
    for (const FixedDuration& row : FixedDurations)
        if (type >= row.first && type <= row.last)
            return row.seconds;

    float seconds = 0;
    for (const auto* particles : effect.GetAllInChildren<engine::ParticleSystem>())
        seconds = std::max(seconds, particles->Duration());
    if (auto* figure = effect.Get<engine::ClipPlayer>()) {
        figure->Restart();
        seconds = std::max(seconds, figure->CurrentSeconds());
    }
    return seconds > 0 && std::isfinite(seconds) ? std::optional(seconds) : std::nullopt;
}

Node& MakePlainIcon(Node& holder)
{
    Node& icon = holder.AddChild("Icon", false);
    icon.Add<SpriteRenderer>();
    return icon;
}

/// Undoes whatever a flight did to a renderer and its node.
void ResetLike(SpriteRenderer& used, const SpriteRenderer& original)
{
    // The tweens must die before the placement is copied, or one still running would move the node
    // again. Moves hang on the node and fades on the renderer, hence two calls.
    engine::tween::Kill(used.GetNode());
    engine::tween::Kill(used);
    used.GetNode().CopyPlacement(original.GetNode());
    used.SetColor(original.GetColor());
    used.SetSortingOrder(original.SortingOrder());
}

} // namespace

// The catalog and the holder are kept by reference and must outlive the pools.
EffectPools::EffectPools(const EffectCatalog& catalog, Node& holder)
    : _catalog(catalog),
      _holder(holder),
      _goalIcons(engine::InstantiateInactive(catalog.GoalIconSource.Name(), holder), LargePool),
      _icons(MakePlainIcon(holder), 0)
{
    for (const auto& [type, source] : catalog.effects) {
        Node& original = engine::InstantiateInactive(source.Name(), holder);
        _effects.emplace(type, Kind{NodePool(original, InitialPoolSize(type)), DurationOf(type, original)});
    }
}

Node* EffectPools::getFromPool(VFX_TYPE type)
{
    if (!Has(type)) {
        Log::Error("Effect {} was not found", EnumName(type));
        return nullptr;
    }
    Node& effect = _effects.at(type).pool.Take();
    // A reused node still has its figure where the last use left it.
    if (auto* figure = effect.Get<engine::ClipPlayer>())
        figure->Restart();
    return &effect;
}

void EffectPools::returnToPool(VFX_TYPE type, Node* effect)
{
    // Null is accepted, so callers need not check. Otherwise the type must be the one the node was
    // taken with, since it selects the pool.
    if (effect)
        _effects.at(type).pool.Give(*effect);
}

GameFieldShadowController& EffectPools::getGoalIconFromPool()
{
    return _goalIcons.Take().Require<GameFieldShadowController>();
}

void EffectPools::returnGoalIconToPool(GameFieldShadowController& icon)
{
    const auto& original = _goalIcons.Original().Require<GameFieldShadowController>();
    _goalIcons.Give(icon.GetNode());
    // The icon and its shadow are separate renderers, and each is reset from its own counterpart
    // in the original.
    ResetLike(*icon.Icon, *original.Icon);
    ResetLike(*icon.ShadowIcon, *original.ShadowIcon);
}

SpriteRenderer& EffectPools::createIcon(std::string name, Vec2 position, const IconLook& look)
{
    Node& node = _icons.Take();
    // The name, layer and sprite are set on each use, as ResetLike does not restore them.
    node.SetName(std::move(name));
    node.SetLocalPosition({position, 0});
    node.SetLocalAngle(look.degrees);
    node.SetLocalScale(look.scale);

    auto& icon = node.Require<SpriteRenderer>();
    icon.SetSortingLayer(EnumName(look.layer));
    icon.SetSortingOrder(look.order);
    icon.SetSprite(look.sprite);
    return icon;
}

void EffectPools::returnIconToPool(SpriteRenderer& icon)
{
    _icons.Give(icon.GetNode());
    ResetLike(icon, _icons.Original().Require<SpriteRenderer>());
}

float EffectPools::GetDuration(VFX_TYPE type) const
{
    // An unknown kind and one without a usable length both end in the log and give 0.
    if (Has(type) && _effects.at(type).seconds)
        return *_effects.at(type).seconds;
    Log::Error("Where is no duration for {}", EnumName(type));
    return 0;
}

} // namespace game
