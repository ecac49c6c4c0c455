/*
 * Plays cell effects as coroutines that take a node or an icon from the pools, animate it, wait,
 * and give it back. Effects taken through TakeAt also push out the time up to which IsDistorting
 * answers true. Boosters share StartLeap for their flight, and merging specials use LoadFly when a
 * flying one prevails. The tap marker alone has no routine: it is held in _tapMarker until
 * RemoveTapMarker is called. Returning an icon kills its tweens, so the wait before it decides how
 * much of them is seen.
 */
#include "gamefield/view/effects/cell_effects.h"

#include "core/sound/sound_manager.h"
#include "engine/clips/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "gamefield/view/effects/beam_effect.h"
#include "gamefield/view/effects/combine_effect_controller.h"
#include "gamefield/view/effects/effect_sounds.h"
#include "gamefield/view/effects/vfx_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::ClipPlayer;
using engine::Ease;

constexpr float MultiEndSeconds = 1;
constexpr float SwapMarkerSeconds = 1;
constexpr float NewSpecialSeconds = 0.2f;
constexpr float CombineSeconds = 0.2f;
constexpr float BoosterSlideSeconds = 0.15f;
constexpr float HammerHitSeconds = 0.27f;

/// Of two special chips that merge, the one of higher rank is drawn on top and remains.
int RankOf(SPEC_TYPE type)
{
    constexpr std::array WeakestFirst{SPEC_TYPE::BOMB, SPEC_TYPE::LINEAR_BOMB, SPEC_TYPE::FLY, SPEC_TYPE::MULTI};
    const auto found = std::ranges::find(WeakestFirst, type);
    // BOMB gives 1 and MULTI gives 4; a type that is not in the list gives 0 and so loses to all
    // of these.
    return found == WeakestFirst.end() ? 0 : 1 + int(found - WeakestFirst.begin());
}

// The combination whose icon a flying special takes on. Cargo other than these two gives NONE, and
// the icon is then whatever the catalog holds for NONE, possibly empty.
SPEC_LOGIC FlyCarrying(SPEC_TYPE cargo)
{
    switch (cargo) {
    case SPEC_TYPE::LINEAR_BOMB: return SPEC_LOGIC::LINE_FLY;
    case SPEC_TYPE::BOMB: return SPEC_LOGIC::BOMB_FLY;
    default: return SPEC_LOGIC::NONE;
    }
}

/// How long an effect bends the picture; 0 for most.
float DistortionSeconds(const Node& effect)
{
    // The first child on the distortion layer decides; it must have a particle system.
    for (const auto& child : effect.Children())
        if (child->Layer() == VFXController::DistortionLayer)
            return child->Require<engine::ParticleSystem>().Duration();
    return 0;
}

} // namespace

// The pools and their catalog are kept by reference, so both must outlive this object.
CellEffects::CellEffects(EffectPools& pools, EffectSurroundings surroundings)
    : _pools(pools), _catalog(pools.Catalog()), _surroundings(std::move(surroundings))
{
}

/// For a kind that has a template.
Node& CellEffects::TakeAt(VFX_TYPE type, Vec2 position)
{
    // Callers ask Has first, because getFromPool gives null for a kind without a template.
    Node& effect = *_pools.getFromPool(type);
    effect.SetLocalPosition({position, 0});
    // The later end wins: if one distortion runs until 5.0 s and a new one would end at 4.2 s, the
    // time stays 5.0.
    _distortingUntil = std::max(_distortingUntil, engine::Now() + DistortionSeconds(effect));
    return effect;
}

float CellEffects::SecondsToShow(VFX_TYPE type, float customDuration) const
{
    // Zero or a negative custom duration means the pool's own.
    return customDuration > 0 ? customDuration : _pools.GetDuration(type);
}

Routine CellEffects::Simple(Vec2 position, VFX_TYPE type, float delay, float customDuration, bool globalPosition,
                            int orientation)
{
    // Asked before the wait, so a kind without a template ends the routine with neither a sound
    // nor an error in the log.
    if (!_pools.Has(type))
        co_return;
    co_await Wait(delay);

    playDestroySound(type);
    Node& effect = TakeAt(type, position);
    // TakeAt has read the position as local to the parent; this places the node again, in world
    // space.
    if (globalPosition)
        effect.SetPosition({position, 0});
    // Quarter turns: 3 gives 270 degrees. Values outside 0 to 3, such as -1, leave the angle
    // alone.
    if (orientation >= 0 && orientation < 4)
        effect.SetLocalAngle(90 * float(orientation));

    co_await Wait(SecondsToShow(type, customDuration));
    _pools.returnToPool(type, &effect);
}

Routine CellEffects::Beam(Vec2 from, Vec2 to, VFX_TYPE type, float delay, float customDuration)
{
    if (!_pools.Has(type))
        co_return;
    co_await Wait(delay);

    // The node stays at the origin because the beam's two ends are given in the node's own space;
    // an offset here would be added to both.
    Node& effect = TakeAt(type, {0, 0});
    effect.Require<BeamEffect>().Shoot(from, to);
    co_await Wait(SecondsToShow(type, customDuration));
    _pools.returnToPool(type, &effect);
}

Routine CellEffects::Multi(Vec2 position, float delay, float duration)
{
    if (!_pools.Has(VFX_TYPE::MULTI))
        co_return;
    co_await Wait(delay);

    Node& effect = TakeAt(VFX_TYPE::MULTI, position);
    // The duration covers the main part only. An effect with a clip player then gets one more
    // second for its end clip, so a duration of 2 keeps the node for 3 s.
    co_await Wait(duration);
    if (ClipPlayer* figure = effect.Get<ClipPlayer>()) {
        figure->Play("MultiColorEndVFX");
        co_await Wait(MultiEndSeconds);
    }
    _pools.returnToPool(VFX_TYPE::MULTI, &effect);
}

Routine CellEffects::SwapMarker(Vec2 position, Direction direction, float delay)
{
    if (!_pools.Has(VFX_TYPE::SWAP_EFFECT))
        co_return;
    co_await Wait(delay);

    // The template points up.
    constexpr std::array<float, 4> Degrees{-90, 180, 90, 0};
    Node& effect = TakeAt(VFX_TYPE::SWAP_EFFECT, position);
    // The direction's number is the index, so the table must follow the order of the enum; at()
    // throws on a number outside 0 to 3.
    effect.SetLocalAngle(Degrees.at(int(direction)));
    co_await Wait(SwapMarkerSeconds);
    _pools.returnToPool(VFX_TYPE::SWAP_EFFECT, &effect);
}

void CellEffects::ShowTapMarker(Vec2 position)
{
    // The old marker must go back first, since _tapMarker is the only hold on it and is about to
    // be overwritten.
    RemoveTapMarker();
    if (!_pools.Has(VFX_TYPE::CELL_TAP))
        return;
    _tapMarker = TakeAt(VFX_TYPE::CELL_TAP, position);
    // The pool has already restarted the figure, so the looping clip is queued after that one and
    // lasts until the marker is removed.
    _tapMarker->Require<ClipPlayer>().Queue("Hold", engine::Repeat::Loop);
}

void CellEffects::RemoveTapMarker()
{
    // The member is emptied as the node is handed over, so a second call passes null, which
    // returnToPool ignores.
    _pools.returnToPool(VFX_TYPE::CELL_TAP, std::exchange(_tapMarker, nullptr).Get());
}

Routine CellEffects::NewSpecial(Vec2 from, Vec2 to, SPEC_TYPE type, int orientation, float delay)
{
    co_await Wait(delay);
    const engine::SpritePtr sprite = _catalog.specChipIcons.Find(type);
    if (!sprite)
        co_return;

    SpriteRenderer& icon = _pools.createIcon(
        "swapIcon", from, {.sprite = sprite, .order = Up2, .degrees = SpecialIconDegrees(orientation)});
    if (from != to)
        tween::LocalMove(icon.GetNode(), {to, 0}, NewSpecialSeconds);
    SoundManager::Play(AudioClipType::bonus_create, {.maxSameClip = 3});
    // Each of the two loops takes 0.1 s, so the icon is back at its size when the 0.2 s wait ends
    // and it is returned.
    tween::Scale(icon.GetNode(), 1.5f, NewSpecialSeconds / 2).Loops(2, engine::LoopKind::Yoyo);

    co_await Wait(NewSpecialSeconds);
    _pools.returnIconToPool(icon);
}

Routine CellEffects::Combine(Vec2 position, int color, std::vector<Vec2> offsets, float delay)
{
    // Taken before the delay, unlike in the other pool effects here, so that the chips already
    // stand in place while the routine waits. Run then sets them moving.
    Node* effect = _pools.getFromPool(VFX_TYPE::COMBINE_TO_SPEC_CHIP);
    if (!effect)
        co_return;

    auto& combine = effect->Require<CombineEffectController>();
    combine.Initialize(position, color, offsets);
    co_await Wait(delay);
    combine.Run();
    co_await Wait(CombineSeconds);
    _pools.returnToPool(VFX_TYPE::COMBINE_TO_SPEC_CHIP, effect);
}

SpriteRenderer& CellEffects::createSpecChipIcon(std::string name, Vec2 position, const GameFieldChipData& chip,
                                                int orderMod)
{
    return _pools.createIcon(std::move(name), position,
                             {.sprite = _catalog.specChipIcons.Find(chip.type),
                              .order = Up2 + orderMod,
                              .degrees = SpecialIconDegrees(chip.orientation)});
}

/// Turns the icon of a flying special to its take-off and fades it into that of the combination, which is returned.
SpriteRenderer& CellEffects::LoadFly(SpriteRenderer& fly, SPEC_TYPE cargo, int order, float duration)
{
    constexpr float TakeOffDegrees = -46;
    fly.SetSprite(_catalog.specIcons.Find(SPEC_LOGIC::FLY));
    fly.GetNode().SetLocalAngle(TakeOffDegrees);

    SpriteRenderer& loaded =
        _pools.createIcon("Fly", {0, 0}, {.sprite = _catalog.specIcons.Find(FlyCarrying(cargo)), .order = order});
    // As a child of the flying icon, the combination's icon follows its move, turn and scale
    // without tweens of its own.
    loaded.GetNode().SetParent(fly.GetNode());
    // Both fades sit in the last two thirds: with a duration of 0.3 s they start at 0.1 and end at
    // 0.3, one icon going out as the other comes in.
    tween::Fade(fly, 0, duration * 2 / 3).After(duration / 3).Eased(Ease::Linear);
    tween::Fade(loaded, 1, duration * 2 / 3).From(0.f).After(duration / 3).Eased(Ease::Linear);
    return loaded;
}

Routine CellEffects::MergeSpecials(Vec2 position1, Vec2 position2, GameFieldChipData chip1, GameFieldChipData chip2,
                                   float delay, float duration)
{
    // Between two of a kind, the one that the player moved prevails.
    const int order1 = 2 * RankOf(chip1.type) + 1;
    // Doubling the rank and adding 1 to the first keeps the orders apart: two bombs get 3 and 2,
    // so the first prevails, while FLY against MULTI gets 7 and 8, so the second does.
    const int order2 = 2 * RankOf(chip2.type);
    SpriteRenderer& first = createSpecChipIcon("SpecChip1", position1, chip1, order1);
    SpriteRenderer& second = createSpecChipIcon("SpecChip2", position2, chip2, order2);
    co_await Wait(delay);

    const bool firstPrevails = order1 > order2;
    SpriteRenderer& stronger = firstPrevails ? first : second;
    SpriteRenderer& weaker = firstPrevails ? second : first;
    SpriteRenderer* loaded = nullptr;
    // Only a prevailing FLY is loaded. Against MULTI it is the weaker one and simply shrinks.
    if ((firstPrevails ? chip1 : chip2).type == SPEC_TYPE::FLY)
        loaded = &LoadFly(stronger, (firstPrevails ? chip2 : chip1).type, stronger.SortingOrder() + 1, duration);

    const float third = duration / 3;
    // The first icon always travels to the second's place, whichever prevails. With a duration of
    // 0.6 s it arrives at 0.4, the weaker icon shrinks from 0.2 to 0.4, and the punch starts at
    // 0.4.
    tween::LocalMove(first.GetNode(), {position2, 0}, 2 * third).Eased(Ease::Linear);
    tween::Scale(weaker.GetNode(), 0, third).After(third).Eased(Ease::InQuad);
    // Set to last far beyond the routine's wait, so only its opening is seen before the return of
    // the icon kills it.
    tween::PunchScale(stronger.GetNode(), {0.3f, 0.3f, 0}, 3 * duration).After(2 * third);

    co_await Wait(duration);
    for (SpriteRenderer* icon : {loaded, &first, &second})
        if (icon)
            _pools.returnIconToPool(*icon);
}

// Puts the icon on its button and starts the flight. The caller owns the icon and must return it
// to the pool.
SpriteRenderer* CellEffects::StartLeap(const BoosterLeap& leap, SORTING_LAYER_NAME layer)
{
    const IBoostersPanelTargets* panel = _surroundings.boostersPanel();
    if (!panel)
        return nullptr;

    // The button's place is in world space, while createIcon sets a position local to the holder.
    const Vec2 button = _pools.Holder().InverseTransformPoint(panel->GetBoosterButtonCoords(leap.type));
    SpriteRenderer& icon =
        _pools.createIcon("boosterIcon", button, {.sprite = _catalog.boosterIcons.Find(leap.type), .layer = layer});
    Node& node = icon.GetNode();
    tween::LocalJump(node, {leap.from, 0}, 100, leap.seconds).Eased(Ease::OutCubic);
    // This spin has no end of its own; it stops when the icon goes back to the pool and its tweens
    // are killed.
    if (leap.rotate)
        tween::Spin(node, -1080, leap.seconds).Relative().Loops(engine::Tween::Forever).Eased(Ease::Linear);
    if (leap.to != leap.from)
        tween::LocalMove(node, {leap.to, 0}, BoosterSlideSeconds).After(leap.seconds).Eased(Ease::Linear);
    return &icon;
}

Routine CellEffects::Booster(BoosterLeap leap, float delay)
{
    co_await Wait(delay);
    SpriteRenderer* icon = StartLeap(leap, SORTING_LAYER_NAME::Tutorial);
    // Without a panel the whole routine ends here, including the landing sound and the hit effect.
    if (!icon)
        co_return;

    tween::Scale(icon->GetNode(), 1.3f, leap.seconds);
    // Jump plus slide: 0.5 s in the air and a different target cell make 0.65 s.
    co_await Wait(leap.seconds + (leap.to != leap.from ? BoosterSlideSeconds : 0));
    playBoosterSound(leap.type);
    _pools.returnIconToPool(*icon);
    // This booster adds a hit at the target cell, and the routine lasts until that effect is back
    // in its pool.
    if (leap.type == GamefieldBoosterType::BOOSTER_1)
        co_await Simple(leap.to, VFX_TYPE::FLY_ATTACK, 0, HammerHitSeconds, false, 0);
}

Routine CellEffects::RefusedBooster(BoosterLeap leap, float delay, bool revert)
{
    co_await Wait(delay);
    SpriteRenderer* icon = StartLeap(leap, SORTING_LAYER_NAME::VFX_above);
    if (!icon)
        co_return;

    Node& node = icon->GetNode();
    tween::Scale(node, 1.3f, leap.seconds).Eased(Ease::OutCubic);
    if (revert) {
        tween::Scale(node, 1, leap.seconds).After(leap.seconds).Eased(Ease::InCubic);
        // The position is read now, before the first wait, while the icon is still at its button;
        // that makes the button the goal of the way back.
        tween::Move(node, node.Position(), leap.seconds).After(leap.seconds).Eased(Ease::InCubic);
    }
    // The same wait with or without the way back: an icon that does not revert spends the second
    // half at the cell.
    co_await Wait(2 * leap.seconds);
    _pools.returnIconToPool(*icon);
}

} // namespace game
