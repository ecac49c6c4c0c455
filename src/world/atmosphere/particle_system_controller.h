#pragma once

#include "core/base_controller.h"

#include <functional>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

/// Each name is also that of a template.
enum class ParticleSystemType {
    Gold_Trail_IntFX,
    Gold_Target_IntFX,
    Gold_Fly_IntFX,
    Cash_Trail_IntFX,
    Cash_Target_IntFX,
    Star_Trail_IntFX,
    Star_Fly_IntFX,
    Star_Target_IntFX,
    TreasureBox_IntFX,
    Life_Target_IntFX,
    Life_Trail_IntFX,
    Rain_Light_MapFX,
    Rain_Hard_MapFX,
    Rain_Middle_MapFX,
    WaterSplash_Light_MapFX,
    WaterSplash_Hard_MapFX,
    WaterSplash_Middle_MapFX,
    Snow_MapFX,
    Storm_MapFX,
};

enum class ParticleMovementType { Move, Stay };
/// Each name but the first is also that of a template.
enum class SpriteForParticleType { Non, HardSpriteForParticle, LevelStar, HeartSpriteForParticle };

/// Pools the particle effects of the world for the whole run: one instance of each kind is made at the start, and a
/// kind played more often at once than it has idle instances gains more, which come back to the pool afterwards.
class ParticleSystemController final : public BaseController {
public:
    /// Idle instances wait under a node "Particle" made under `parent`.
    explicit ParticleSystemController(Node& parent);
    ~ParticleSystemController() override;

    /// Makes one instance of each kind whose template there is.
    void Init();

    /// Plays an effect at a point of the world, and answers its node. Only map effects play: for one of the interface
    /// the answer is null, and the callback is never called.
    ///
    /// A looping play, or one that moves with no target, plays until `Stop` for its kind. One that stays ends after
    /// `durationSeconds`; one that moves flies to its parent's origin in that time, so a caller that wants a flight
    /// to a target makes the effect a child of the target at once.
    Node* Play(Vec3 position, float durationSeconds, ParticleSystemType particleSystemType,
               ParticleMovementType particleMovementType, Ref<Node> target = nullptr,
               std::function<void()> callbackOnCompleted = {},
               SpriteForParticleType spriteForParticleType = SpriteForParticleType::Non, bool loop = false);

    /// Puts the first playing effect of that kind back in the pool; nothing when none plays.
    void Stop(ParticleSystemType particleSystemType);

    int IdleCount(ParticleSystemType type) const;
    int PlayingCount(ParticleSystemType type) const;

private:
    struct ParticleContainer {
        ParticleSystemType type{};
        Ref<engine::ParticleSystem> particleSystem;
        /// Told apart from a later play of the same instance, so that the timer of an earlier one does nothing.
        std::uint64_t play = 0;
    };

    static bool IsMapEffect(ParticleSystemType type);
    ParticleContainer Make(ParticleSystemType type);
    void AddSprite(Node& effect, SpriteForParticleType sprite, float durationSeconds);
    void DoMove(const ParticleContainer& container, Ref<Node> target, float durationSeconds,
                std::function<void()> callback, bool loop);
    void SetParticleTimer(const ParticleContainer& container, float durationSeconds, std::function<void()> callback);
    /// Takes the play out of the playing list, if it is still there, and gives its instance back.
    bool Return(std::uint64_t play);
    void Idle(ParticleContainer container);

    std::vector<ParticleContainer> _particleContainers;
    std::vector<ParticleContainer> _playingContainers;
    Ref<Node> _parentTransformForParticle;
    std::uint64_t _plays = 0;
};

} // namespace game
