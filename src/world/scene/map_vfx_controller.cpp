/*
 * Shows short effects on the map with nodes borrowed from per-kind pools, which live in the kept
 * world holder and not in this controller. Keep has to run before anything touches the pools,
 * because Pools throws without a holder; it fills them when the holder has no effects parent yet.
 * Both showing routines go through ShowPooled, which waits out the delay, borrows a node, places
 * it, lets a start function say how long it stays, and waits again. A Lease then switches the node
 * off and puts it back.
 */
#include "world/scene/map_vfx_controller.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/clips/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween_animation.h"
#include "model/world/key_object_model.h"
#include "world/scene/dont_destroy_world_controller.h"

#include <cmath>

namespace game {
namespace {

/// In front of everything on the map.
constexpr float EffectDepth = -9000;
/// The length of an effect that has no animation to measure.
constexpr float DefaultAnimationSeconds = 1;

/// How many of each kind are made with the world: constructions raise dust and leaves by the dozen.
int PreMade(AnimationVFXType type)
{
    switch (type) {
    case AnimationVFXType::Dust:
    case AnimationVFXType::Leaves: return 30;
    case AnimationVFXType::RedCircle:
    case AnimationVFXType::GreenCircle: return 10;
    case AnimationVFXType::RockSlide:
    case AnimationVFXType::BedDust: return 1;
    default: return 4;
    }
}

} // namespace

// Refers to the holder and the node, not to the controller, so giving back does not depend on the
// controller still being there. It cannot be copied, since two copies would file the same node
// twice.
class MapVFXController::Lease {
public:
    Lease(const MapVFXController& controller, AnimationVFXType type, Node& effect)
        : _holder(controller._holder), _type(type), _effect(effect)
    {
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    ~Lease()
    {
        // A node that is gone or about to go must not enter a pool, and without a holder there is
        // no pool to enter.
        if (!_holder || !_effect || _effect->IsDoomed())
            return;
        _effect->SetActive(false);
        _holder->Kept().mapEffects.pools[_type].push_back(_effect);
    }

private:
    Ref<DontDestroyWorldController> _holder;
    AnimationVFXType _type;
    Ref<Node> _effect;
};

MapVFXController::MapVFXController(const VFXDictionary& vfxDictionary) : _vfxDictionary(vfxDictionary) {}

void MapVFXController::Keep(DontDestroyWorldController& holder)
{
    _holder = holder;
    // A parent that is already there means an earlier showing filled the pools, and this
    // controller goes on with them.
    if (!Pools().parent)
        Init();
}

KeptWorld::MapEffects& MapVFXController::Pools() const
{
    if (!_holder)
        throw std::logic_error("the map effects have no world");
    return _holder->Kept().mapEffects;
}

void MapVFXController::Init()
{
    KeptWorld::MapEffects& pools = Pools();
    pools.parent = _holder->GetNode().AddChild("VFX");
    pools.pools.clear();
    // The first failure ends a kind's loop: Dust without a template logs one error instead of 30,
    // and keeps an empty pool.
    for (const auto& [type, effect] : _vfxDictionary) {
        pools.pools[type];
        for (int i = 0; i < PreMade(type); ++i)
            if (!CreateToPool(type))
                break;
    }
}

Node* MapVFXController::CreateEffect(AnimationVFXType type, Node& holder) const
{
    const auto effect = _vfxDictionary.find(type);
    if (effect == _vfxDictionary.end() || !effect->second) {
        Log::Error("эффект не найден: {}", engine::EnumName(type));
        return nullptr;
    }
    return &engine::InstantiateInactive(effect->second.Name(), holder);
}

bool MapVFXController::CreateToPool(AnimationVFXType type)
{
    Node* effect = CreateEffect(type, *Pools().parent);
    if (!effect)
        return false;
    Pools().pools[type].push_back(*effect);
    return true;
}

Node* MapVFXController::GetFromPool(AnimationVFXType type)
{
    auto& pool = Pools().pools[type];
    // Idle nodes may have been destroyed meanwhile, so dead ones go before the empty check. The
    // pool has no upper limit: with all 10 pre-made red circles on the map, an eleventh is made
    // here, and 11 lie idle once all are back.
    std::erase_if(pool, [](const Ref<Node>& effect) { return !effect || effect->IsDoomed(); });
    if (pool.empty() && !CreateToPool(type))
        return nullptr;
    Node& effect = *pool.front();
    pool.erase(pool.begin());
    effect.SetActive(true);
    return &effect;
}

// The caller gives an effect back once, and under the kind it was taken from; neither is checked
// here.
void MapVFXController::ReturnToPool(AnimationVFXType type, Node* effect)
{
    if (!effect)
        return;
    effect->SetActive(false);
    Pools().pools[type].push_back(*effect);
}

std::optional<float> MapVFXController::GetDuration(AnimationVFXType type)
{
    switch (type) {
    case AnimationVFXType::Dust: return 2.f;
    case AnimationVFXType::Leaves: return 1.5f;
    case AnimationVFXType::RockSlide: return 4.f;
    case AnimationVFXType::BedDust: return 3.f;
    default: return std::nullopt;
    }
}

// The longest part counts. A clip of 1.2 s, a tween of 1 s after a delay of 0.5 s and particles of
// 0.8 s give 1.5 s.
float MapVFXController::AnimationSeconds(const Node& effect)
{
    float seconds = 0;
    if (const auto* clip = effect.GetInChildren<engine::ClipPlayer>())
        seconds = std::max(seconds, clip->CurrentSeconds());
    if (const auto* tween = effect.GetInChildren<engine::TweenAnimation>())
        seconds = std::max(seconds, tween->Delay() + tween->Duration());
    // Particles without a finite length are passed over, or the effect would never leave the map.
    for (const auto* particles : effect.GetAllInChildren<engine::ParticleSystem>())
        if (const float length = particles->Duration(); std::isfinite(length))
            seconds = std::max(seconds, length);
    return seconds > 0 ? seconds : DefaultAnimationSeconds;
}

// Counts idle effects, not those on show. It looks the kind up with find, so that asking adds no
// empty pool.
int MapVFXController::PoolSize(AnimationVFXType type) const
{
    const auto& pools = Pools().pools;
    const auto pool = pools.find(type);
    return pool == pools.end() ? 0 : int(pool->second.size());
}

Routine MapVFXController::ShowMapEffect(Vec3 position, AnimationVFXType type, float delay, float duration)
{
    // The lambda runs after the delay, when this call has returned, so it captures by value. A
    // duration of 0 or more is taken as it is.
    return ShowPooled(position, type, delay, [type, duration](Node& effect) {
        // -1 asks for the kind's standard length; a kind without one lasts as long as its own animation.
        return duration < 0 ? GetDuration(type).value_or(AnimationSeconds(effect)) : duration;
    });
}

Routine MapVFXController::ShowHiddenEffect(Vec3 position, AnimationVFXType type, float delay)
{
    return ShowPooled(position, type, delay, [](Node& effect) {
        // A pooled effect may have played before, so its animation starts over with the time
        // measured for it.
        if (auto* clip = effect.GetInChildren<engine::ClipPlayer>())
            clip->Restart();
        if (auto* tween = effect.GetInChildren<engine::TweenAnimation>())
            tween->Restart();
        return AnimationSeconds(effect);
    });
}

Routine MapVFXController::ShowPooled(Vec3 position, AnimationVFXType type, float delay,
                                     std::function<float(Node&)> start)
{
    if (!_vfxDictionary.contains(type))
        co_return;
    co_await engine::Scheduler::Current().Wait(delay);
    // Borrowed after the delay, so that a waiting routine keeps no node from the others.
    Node* effect = GetFromPool(type);
    if (!effect)
        co_return;
    // Lives in the routine's frame, so the effect also goes back when the routine is dropped
    // during the wait or start throws.
    const Lease lease(*this, type, *effect);
    effect->SetPosition({position.x, position.y, EffectDepth});
    co_await engine::Scheduler::Current().Wait(start(*effect));
}

} // namespace game
