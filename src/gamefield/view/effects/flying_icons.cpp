/*
 * Moves icons between cells and to or from the goals panel, in coroutines that take nodes from the
 * pools, set tweens or an animator going, wait for the arrival and give the nodes back. A routine
 * that uses an animator adds it to a shared list and marks it complete at the end, while
 * `StepAnimators`, called every frame, advances and drops it. Trails and exhausts hang on the icon
 * in flight, must come off before the icon goes back to its pool, and are returned later, when
 * they have had time to fade.
 */
#include "gamefield/view/effects/flying_icons.h"

#include "core/sound/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/tween/tweens.h"
#include "gamefield/rules/geometry/geometric_util.h"
#include "gamefield/view/animators/fly_animator.h"
#include "gamefield/view/animators/goal_animator.h"
#include "gamefield/view/effects/effect_sounds.h"
#include "gamefield/view/effects/game_field_shadow_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Ease;
using engine::LoopKind;

/// How far the middle of a flight to the panel lies from its start, at the most.
constexpr Vec2 Bend{200, 150};
// Measured in the icon's own space, so exhaust and trail keep their place on the icon while it
// turns.
constexpr Vec3 ExhaustOffset{-10, -100, 0};
constexpr float CoinScale = 1.9f;
constexpr Vec3 AboveMoneyPanel{0, 60, 0};
/// How long a trail is given to die away after its icon has arrived.
constexpr float AfterglowSeconds = 2;

// Decides whether `Special` sends an effect through `Spiral` or `Toss`.
bool IsSpiralling(VFX_TYPE type)
{
    using enum VFX_TYPE;
    return type == FLY || type == FLY_FLY || type == FLY_ATTACK || type == FLY_GLOW || type == FLY_IDLE;
}

/// Runes come in pairs, upright and lying, which share a picture.
IconLook LookOf(RUNE_TYPE type, const EffectCatalog& catalog)
{
    if (type < RUNE_TYPE::rune_1x2 || type > RUNE_TYPE::rune_6x3)
        return {.order = Up4};
    // Half the index picks the picture and the remainder the angle: index 2 gives the second
    // picture unturned, index 3 the same one at -90 degrees.
    const int index = int(type) - int(RUNE_TYPE::rune_1x2);
    return {.sprite = catalog.specIcons.Find(SPEC_LOGIC(int(SPEC_LOGIC::RUNE_1x2) + index / 2)),
            .order = Up4,
            .degrees = index % 2 == 1 ? -90.f : 0.f};
}

/// Gives a goal's icon the change of size that its kind has. The animator adds its own swelling to that.
void AnimateSize(Node& icon, const std::shared_ptr<GoalAnimator>& animator, const GoalFlight& flight)
{
    // Tweens the animator's base scale instead of the node's, over a share of the flight. The
    // inner lambdas hold the animator by shared pointer, so it stays alive for the tween even
    // after `StepAnimators` has dropped it.
    const auto resize = [&](float to, float share) {
        return tween::Float(
                   icon, [animator] { return animator->baseScale; },
                   [animator](float scale) { animator->baseScale = scale; }, to, share * flight.seconds)
            .Eased(Ease::Linear);
    };

    animator->baseScale = flight.endScale;
    if (flight.type == GOAL_TYPE::HELPER) {
        resize(0.74f, 1);
    } else if (flight.type == GOAL_TYPE::COLOR) {
        // The way out and the way back take 0.35 of the flight each, so the icon has its end scale
        // again after 0.7 of it.
        resize(1.2f, 0.35f).Loops(2, LoopKind::Yoyo).Eased(Ease::OutSine);
    } else if (const bool isStatue = flight.type == GOAL_TYPE::STATUE; isStatue || flight.needStartScale) {
        // With an end scale of 1 and a flight of 1 second, a statue goes from its start scale to
        // 1.1 in 0.2 s and settles at 1 by 0.7 s. Other goals go from 0 to their start scale and
        // then to 1 in the same times.
        animator->baseScale = isStatue ? flight.startScale : 0;
        resize(isStatue ? 1.1f * flight.endScale : flight.startScale, 0.2f);
        resize(flight.endScale, 0.5f).After(0.2f * flight.seconds);
    }
    // Applied at once, so that a reused icon does not show the scale of its last flight until the
    // animator's first step.
    icon.SetLocalScale(animator->baseScale);
}

} // namespace

FlyingIcons::FlyingIcons(EffectPools& pools, EffectSurroundings surroundings)
    : _pools(pools), _catalog(pools.Catalog()), _surroundings(std::move(surroundings))
{
}

void FlyingIcons::StepAnimators(float deltaTime)
{
    for (const auto& animator : _animators)
        animator->Update(deltaTime);
    // Dropped only after the loop, since erasing inside it would upset the iteration.
    std::erase_if(_animators, [](const auto& animator) { return animator->isComplete; });
}

float FlyingIcons::BendAt(float x) const
{
    // Counted in columns from the left edge of the view, so the result follows the scrolling. A
    // position in the middle gives 0.5; one beyond the right edge is negative and one beyond the
    // left edge is above 1.
    return 1 - (x / CellSize - float(_surroundings.scrolledColumns())) / ViewportColumns;
}

std::shared_ptr<GoalAnimator> FlyingIcons::FlyToPanel(GameFieldShadowController& icon, Vec2 position, Vec3 target,
                                                      float seconds)
{
    Node& node = icon.GetNode();
    // Has to come before the world position is read, or the path would start where the pooled icon
    // was left.
    node.SetLocalPosition({position, 0});
    const Vec3 start = node.Position();
    // From the left edge the middle lies 200 to the right of the start, from the centre of the
    // view 100. It lies 150 below a start in the upper half of the world and 150 above one in the
    // lower half.
    const Vec3 middle = start + Vec3(Bend.x * BendAt(position.x), start.y >= 0 ? -Bend.y : Bend.y, 0);
    // The panel's depth would count towards the length of the way, though it cannot be seen.
    const std::array path{start, middle, Vec3(Vec2(target), start.z)};

    auto animator = std::make_shared<GoalAnimator>(node, *icon.ShadowIcon, path, seconds);
    _animators.push_back(animator);
    return animator;
}

Node* FlyingIcons::AttachTrail(Node& icon, Vec3 offset)
{
    Node* trail = _pools.getFromPool(VFX_TYPE::TRAIL);
    if (trail) {
        trail->SetParent(icon);
        trail->SetLocalPosition(offset);
    }
    return trail;
}

void FlyingIcons::LeaveBehind(Node* effect)
{
    if (!effect)
        return;
    // The world position is kept across the change of parent and set again, so the effect does not
    // jump. This must happen before the icon is given back, or the effect would go along as its
    // child.
    const Vec3 position = effect->Position();
    effect->SetParent(_pools.Holder());
    effect->SetPosition(position);
    for (auto* particles : effect->GetAllInChildren<engine::ParticleSystem>())
        particles->Stop();
}

Routine FlyingIcons::Goal(GoalFlight flight, float delay)
{
    co_await Delay(delay);
    // Asked for after the delay, because the panel may open or close meanwhile. Leaving here is
    // free of cleanup, as nothing has been taken from the pools yet.
    const IGoalsPanelTargets* panel = _surroundings.goalsPanel();
    if (!panel)
        co_return;

    const bool isHelper = flight.type == GOAL_TYPE::HELPER;
    const Vec3 target =
        isHelper ? panel->GetHelperColorCoords() : panel->GetGoalPresenterCoords(flight.type, flight.color);
    GameFieldShadowController& icon = _pools.getGoalIconFromPool();
    // Helpers and colours share the icons found by colour; other goals have one by type.
    icon.SetSprite(isHelper || flight.type == GOAL_TYPE::COLOR ? _catalog.colorIcons.Find(flight.color)
                                                               : _catalog.goalIcons.Find(flight.type));
    const auto animator = FlyToPanel(icon, flight.position, target, flight.seconds);
    AnimateSize(icon.GetNode(), animator, flight);
    playFlyToTargetSound(flight.type);

    co_await Wait(flight.seconds);
    SoundManager::Play(AudioClipType::target);
    _pools.returnGoalIconToPool(icon);
    // Without this mark `StepAnimators` would keep the animator of an icon that the pool may
    // already have handed out again.
    animator->isComplete = true;
}

Routine FlyingIcons::Rune(Vec2 position, RUNE_TYPE type, float delay, float duration)
{
    co_await Delay(delay);
    const IGoalsPanelTargets* panel = _surroundings.goalsPanel();
    if (!panel)
        co_return;

    SpriteRenderer& icon = _pools.createIcon("runeIcon", position, LookOf(type, _catalog));
    Node& node = icon.GetNode();
    // The steps add up to five fifths: swell, settle while turning upright, wobble, and two fifths
    // for the leap. With a duration of 1 second the leap begins at 0.6 s.
    const float fifth = duration / 5;
    engine::Sequence(node)
        .Append(tween::Scale(node, 1.1f, fifth))
        .Append(tween::Scale(node, 1, fifth))
        .Join(tween::Rotate(node, 0.f, fifth).Eased(Ease::Linear))
        .Append(tween::PunchRotation(node, 15, fifth))
        .Append(tween::Scale(node, 0, 2 * fifth).Eased(Ease::InBack))
        .Join(tween::Jump(node, panel->GetGoalPresenterCoords(GOAL_TYPE::RUNE, 0), 100, 2 * fifth));

    co_await Wait(duration);
    _pools.returnIconToPool(icon);
}

Routine FlyingIcons::Coin(Vec2 position, float delay, float duration)
{
    co_await Delay(delay);
    const IGoalsPanelTargets* panel = _surroundings.goalsPanel();
    if (!panel)
        co_return;

    GameFieldShadowController& icon = _pools.getGoalIconFromPool();
    icon.GetNode().SetLocalScale(CoinScale);
    icon.SetSprite(_catalog.goalIcons.Find(GOAL_TYPE::COIN));
    // Coins from further left fly faster: at the left edge the time is the duration divided by the
    // root of 2, about 0.71 of it, and at the right edge the whole. The lower bound of 0 keeps
    // positions beyond the right edge from taking longer.
    const float seconds = duration / std::sqrt(std::max(BendAt(position.x), 0.f) + 1);
    const auto animator = FlyToPanel(icon, position, panel->GetMoneyPanelCoords() + AboveMoneyPanel, seconds);
    Node* trail = AttachTrail(icon.GetNode(), {0, 0, 0});
    // Kept as a `Ref` and tested after the wait, since the panel may be gone by the time the coin
    // lands.
    const Ref<Node> coinImage = panel->CoinImage();

    co_await Wait(seconds);
    if (coinImage) {
        // Finishes the punch of an earlier coin first, so that punches in quick succession do not
        // build on a swollen scale.
        tween::CompleteAndKill(coinImage);
        tween::PunchScale(coinImage, {0.25f, 0.25f, 0}, 0.3f);
    }
    LeaveBehind(trail);
    _pools.returnGoalIconToPool(icon);
    animator->isComplete = true;

    co_await Wait(AfterglowSeconds);
    _pools.returnToPool(VFX_TYPE::TRAIL, trail);
}

Routine FlyingIcons::BonusSpecial(Vec3 target, SPEC_TYPE type, int orientation, float delay, float duration)
{
    co_await Delay(delay);
    const IGoalsPanelTargets* panel = _surroundings.goalsPanel();
    if (!panel)
        co_return;

    const Vec3 start = panel->MovesCounter().Position();
    GameFieldShadowController& icon = _pools.getGoalIconFromPool();
    icon.SetSprite(_catalog.specChipIcons.Find(type));
    icon.SetSortingOrder(Up3);
    Node& node = icon.GetNode();
    node.SetPosition(start);
    // On its way an upright chip's icon spins a whole turn and a lying one half a turn, so the spin starts from the
    // angle within one turn.
    node.SetLocalAngle(std::fmod(SpecialIconDegrees(orientation), 360.f));
    tween::LocalJump(node, target, 300, duration);
    // The angle is where the spin ends: 0 to 360 for an upright chip, 90 to 270 for a lying one.
    tween::Spin(node, orientation == 0 ? 360 : 270, duration).Eased(Ease::InQuad);
    tween::Scale(node, 1.6f, duration / 2).Loops(2, LoopKind::Yoyo);

    // The offset is zero at both ends, so the shadow parts from the icon on the way and meets it
    // again on landing. It is added in world space, where the icon's spin and swelling do not
    // affect it.
    const CubicBezierPath shadowOffsets(std::array{Vec3(0), Vec3(Bend.x * BendAt(start.x), -Bend.y, 0), Vec3(0)});
    tween::Float(node, 0, 1, duration, [&node, &shadow = icon.ShadowIcon->GetNode(), shadowOffsets](float t) {
        shadow.SetPosition(node.Position() + shadowOffsets.GetPointNorm(t));
    });

    Node* trail = AttachTrail(node, {0, 0, 0});
    auto* band = trail ? &trail->Require<engine::TrailRenderer>() : nullptr;
    // Remembered because the flight narrows the trail to nothing, and the pool would hand it out
    // like that next time.
    const float fullWidth = band ? band->width : 0;
    if (band)
        tween::Float(node, fullWidth, 0, duration, [band](float width) { band->width = width; }).Eased(Ease::InQuart);

    co_await Wait(duration);
    LeaveBehind(trail);
    _pools.returnGoalIconToPool(icon);

    co_await Wait(AfterglowSeconds);
    // Restored only after the afterglow, or what is left of the trail would widen again in view.
    if (band)
        band->width = fullWidth;
    _pools.returnToPool(VFX_TYPE::TRAIL, trail);
}

Routine FlyingIcons::Special(Vec2 from, Vec2 to, VFX_TYPE type, SPEC_LOGIC logic, int orientation, float delay,
                             float duration)
{
    // Checked before the wait, so a kind without a template makes no sound either.
    if (!_pools.Has(type))
        co_return;
    co_await Wait(delay);

    Node* effect = _pools.getFromPool(type);
    SoundManager::Play(AudioClipType::rocket_start);
    if (IsSpiralling(type))
        co_await Spiral(from, to, effect, logic, duration);
    else
        co_await Toss(from, to, effect, logic, orientation, duration);
    // Both ways of flying return only after twice the duration, once for the flight and once for
    // the effect to fade, so it is no longer in use here.
    _pools.returnToPool(type, effect);
}

Routine FlyingIcons::Spiral(Vec2 from, Vec2 to, Ref<Node> exhaust, SPEC_LOGIC logic, float duration)
{
    GameFieldShadowController& icon = _pools.getGoalIconFromPool();
    // A flight that names no logic shows the `FLY` icon.
    icon.SetSprite(_catalog.specIcons.Find(logic == SPEC_LOGIC::NONE ? SPEC_LOGIC::FLY : logic));
    icon.SetSortingOrder(Up2);
    Node& node = icon.GetNode();
    node.SetLocalPosition({from, 0});
    const auto animator = std::make_shared<FlyAnimator>(node, *icon.ShadowIcon, to, duration);
    _animators.push_back(animator);
    exhaust->SetParent(node);
    exhaust->SetLocalPosition(ExhaustOffset);
    Node* trail = AttachTrail(node, ExhaustOffset);

    co_await Wait(duration);
    SoundManager::Play(AudioClipType::rocket_bang);
    // Only taken off here; `Special` owns the exhaust and gives it back, while the trail is
    // returned below.
    LeaveBehind(exhaust.Get());
    LeaveBehind(trail);
    _pools.returnGoalIconToPool(icon);
    animator->isComplete = true;

    co_await Wait(duration);
    _pools.returnToPool(VFX_TYPE::TRAIL, trail);
}

Routine FlyingIcons::Toss(Vec2 from, Vec2 to, Ref<Node> carrier, SPEC_LOGIC logic, int orientation, float duration)
{
    SpriteRenderer& icon = _pools.createIcon("swapIcon", {0, 0}, {.sprite = _catalog.specIcons.Find(logic)});
    Node& node = icon.GetNode();
    carrier->SetLocalPosition({from, 0});
    node.SetParent(*carrier);
    // These icons grow from half size and turn by a relative angle, while the others ride along
    // unchanged.
    if (logic == SPEC_LOGIC::MULTI_LINE || logic == SPEC_LOGIC::MULTI_SQUARE || logic == SPEC_LOGIC::MULTI_BOMB) {
        tween::Scale(node, 1, duration).From(0.5f);
        tween::Spin(node, orientation == 0 ? 360 : 270, duration).Relative();
    }
    tween::LocalJump(carrier, {to, 0}, 200, duration);

    co_await Wait(duration);
    SoundManager::Play(AudioClipType::rocket_bang);
    // The icon leaves the carrier before `Special` returns that to its own pool. The carrier stays
    // at the target for one more duration.
    _pools.returnIconToPool(icon);
    co_await Wait(duration);
}

Routine FlyingIcons::Leaf(Vec2 from, Vec2 to, float delay, float duration)
{
    co_await Wait(delay);
    SpriteRenderer& icon =
        _pools.createIcon("Leaf", from, {.sprite = _catalog.specIcons.Find(SPEC_LOGIC::LEAF), .scale = 0});
    tween::LocalMove(icon.GetNode(), {to, 0}, duration);
    // Full size is reached halfway: in a flight of 0.4 s the leaf grows for 0.2 s.
    tween::Scale(icon.GetNode(), 1, duration / 2);

    co_await Wait(duration);
    _pools.returnIconToPool(icon);
}

} // namespace game
