/*
 * Plays particle effects from a pool and takes them back when they end. An instance is always
 * handed between two lists: `Play` moves it from the idle to the playing one, or makes it when
 * none is idle, and `Return` moves it back through `Idle`. Every play gets its own number, by
 * which timers and tweens find it again, so one that was stopped meanwhile is simply not found.
 * Effects end by a timer, by finishing a flight, or by `Stop`.
 */
#include "world/atmosphere/particle_system_controller.h"

#include "engine/base/enum_names.h"
#include "engine/particles/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

// `Init` walks the enum by value between these two, so a new kind must be placed between them to
// be made in advance.
constexpr ParticleSystemType FirstType = ParticleSystemType::Gold_Trail_IntFX;
constexpr ParticleSystemType LastType = ParticleSystemType::Storm_MapFX;
/// How long the sprite that some effects carry takes to fade once their time is up.
constexpr float SpriteFadeSeconds = 1;

} // namespace

ParticleSystemController::ParticleSystemController(Node& parent)
    : _parentTransformForParticle(parent.AddChild("Particle"))
{
}

ParticleSystemController::~ParticleSystemController()
{
    // The node may already have gone together with its parent.
    if (Node* root = _parentTransformForParticle.Get())
        root->Destroy();
}

bool ParticleSystemController::IsMapEffect(ParticleSystemType type)
{
    // Rests on the order of the enum: the map effects must stay together at its end, starting with
    // `Rain_Light_MapFX`.
    return type >= ParticleSystemType::Rain_Light_MapFX && type <= LastType;
}

void ParticleSystemController::Init()
{
    for (int value = int(FirstType); value <= int(LastType); ++value) {
        const auto type = ParticleSystemType(value);
        // A kind whose template is missing is passed over here; playing it tries again, and fails aloud.
        try {
            ParticleContainer container = Make(type);
            Idle(std::move(container));
        } catch (const std::exception&) {
        }
    }
}

ParticleSystemController::ParticleContainer ParticleSystemController::Make(ParticleSystemType type)
{
    Node& root = *_parentTransformForParticle;
    Node& node = engine::InstantiateInactive(engine::EnumName(type), root);
    auto* system = node.GetInChildren<engine::ParticleSystem>();
    if (!system) {
        // Destroyed before throwing, or a useless node would stay under the root.
        node.Destroy();
        throw std::runtime_error(fmt::format("the effect {} has no particles", engine::EnumName(type)));
    }
    return {type, *system};
}

void ParticleSystemController::Idle(ParticleContainer container)
{
    // An instance destroyed while playing, for example along with the target it hung from, is
    // dropped here instead of pooled.
    if (engine::ParticleSystem* system = container.particleSystem.Get()) {
        system->Stop();
        system->Clear();
        Node& node = system->GetNode();
        node.SetActive(false);
        // The caller may have hung the effect on a target, so it is brought home, out of reach of
        // that target's end.
        node.SetParent(*_parentTransformForParticle);
        _particleContainers.push_back(std::move(container));
    }
}

Node* ParticleSystemController::Play(Vec3 position, float durationSeconds, ParticleSystemType particleSystemType,
                                     ParticleMovementType particleMovementType, Ref<Node> target,
                                     std::function<void()> callbackOnCompleted,
                                     SpriteForParticleType spriteForParticleType, bool loop)
{
    if (!IsMapEffect(particleSystemType))
        return nullptr;

    ParticleContainer container;
    const auto idle = std::ranges::find_if(_particleContainers, [&](const ParticleContainer& each) {
        return each.type == particleSystemType && each.particleSystem;
    });
    // Copied out before the erase, which invalidates the iterator.
    if (idle != _particleContainers.end()) {
        container = *idle;
        _particleContainers.erase(idle);
    } else {
        container = Make(particleSystemType);
    }
    // Counts from 1 and is never reused. If an instance is stopped during play 1 and starts again
    // as play 2, the timer of play 1 finds no such number and leaves the new play alone.
    container.play = ++_plays;

    engine::ParticleSystem& system = *container.particleSystem;
    Node& node = system.GetNode();
    node.SetPosition(position);
    node.SetActive(true);
    system.Play();
    // Listed before any timer or tween is set, since `Return` looks the play up here.
    _playingContainers.push_back(container);

    if (spriteForParticleType != SpriteForParticleType::Non)
        AddSprite(node, spriteForParticleType, durationSeconds);

    // Looping wins over the movement type: even `Stay` goes through `DoMove` when `loop` is set.
    if (loop)
        DoMove(container, std::move(target), durationSeconds, std::move(callbackOnCompleted), true);
    else if (particleMovementType == ParticleMovementType::Stay)
        SetParticleTimer(container, durationSeconds, std::move(callbackOnCompleted));
    else
        DoMove(container, std::move(target), durationSeconds, std::move(callbackOnCompleted), false);
    return &node;
}

void ParticleSystemController::AddSprite(Node& effect, SpriteForParticleType sprite, float durationSeconds)
{
    Node& carried = engine::Instantiate(engine::EnumName(sprite), effect);
    carried.SetPosition(effect.Position());
    // Waits on the sprite's own node, apart from the timer that ends the effect.
    engine::Scheduler::Current().After(&carried, durationSeconds, [carried = Ref<Node>(carried)] {
        auto* renderer = carried->GetInChildren<engine::SpriteRenderer>();
        if (!renderer) {
            carried->Destroy();
            return;
        }
        engine::tween::Fade(*renderer, 0, SpriteFadeSeconds).OnComplete([carried] {
            if (carried)
                carried->Destroy();
        });
    });
}

void ParticleSystemController::DoMove(const ParticleContainer& container, Ref<Node> target, float durationSeconds,
                                      std::function<void()> callback, bool loop)
{
    // Without a target nothing is scheduled: the callback is not called, and the effect plays on
    // until `Stop`.
    if (!target)
        return;
    // On the next frame, so that the caller may first make the effect a child of the target.
    const Ref<Node> node = container.particleSystem->GetNode();
    const std::uint64_t play = container.play;
    engine::Scheduler::Current().After(this, 0, [this, node, play, durationSeconds, callback, loop] {
        if (!node)
            return;
        // Local zero is the parent's origin, so the parent decides where the flight ends; the
        // target itself is only checked for null. The two easings bend the path: from (4, 8), half
        // the time leaves x at 1, three quarters done, but y at 6, one quarter done.
        engine::tween::LocalMoveX(node, 0, durationSeconds).Eased(engine::Ease::OutQuad);
        engine::tween::LocalMoveY(node, 0, durationSeconds)
            .Eased(engine::Ease::InQuad)
            .OnComplete([this, play, callback, loop] {
                // Called before the effect is given back, so it is still in place;
                // `SetParticleTimer` does it the other way round.
                if (callback)
                    callback();
                // A looping effect stays in the playing list after its flight, for `Stop` to find.
                if (!loop)
                    Return(play);
            });
    });
}

void ParticleSystemController::SetParticleTimer(const ParticleContainer& container, float durationSeconds,
                                                std::function<void()> callback)
{
    const std::uint64_t play = container.play;
    engine::Scheduler::Current().After(this, durationSeconds, [this, play, callback] {
        // Stopped meanwhile: the effect is back in the pool, and its callback is not called.
        if (!Return(play))
            return;
        // The instance is already idle here, so a callback that plays the same kind may get it
        // again.
        if (callback)
            callback();
    });
}

bool ParticleSystemController::Return(std::uint64_t play)
{
    const auto playing = std::ranges::find(_playingContainers, play, &ParticleContainer::play);
    if (playing == _playingContainers.end())
        return false;
    // Copied first, because the erase ends the element that `playing` points to.
    ParticleContainer container = *playing;
    _playingContainers.erase(playing);
    Idle(std::move(container));
    return true;
}

void ParticleSystemController::Stop(ParticleSystemType particleSystemType)
{
    // New plays join the end, so this is the longest-running one of the kind. With three playing,
    // one call leaves two.
    const auto playing = std::ranges::find(_playingContainers, particleSystemType, &ParticleContainer::type);
    if (playing != _playingContainers.end())
        Return(playing->play);
}

int ParticleSystemController::IdleCount(ParticleSystemType type) const
{
    return int(std::ranges::count(_particleContainers, type, &ParticleContainer::type));
}

int ParticleSystemController::PlayingCount(ParticleSystemType type) const
{
    return int(std::ranges::count(_playingContainers, type, &ParticleContainer::type));
}

} // namespace game
