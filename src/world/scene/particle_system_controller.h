#pragma once

#include "core/base_controller.h"

#include <functional>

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
enum class SpriteForParticleType { Non, HardSpriteForParticle, LevelStar, HeartSpriteForParticle };

/// Pools the particle effects of the world.
class ParticleSystemController final : public BaseController {
public:
    void Init();

    /// Plays an effect at a point of the world, and answers its node. Only map effects play: for one of the interface
    /// the answer is null, and the callback is never called.
    Node* Play(Vec3 position, float durationSeconds, ParticleSystemType particleSystemType,
               ParticleMovementType particleMovementType, Ref<Node> target = nullptr,
               std::function<void()> callbackOnCompleted = {},
               SpriteForParticleType spriteForParticleType = SpriteForParticleType::Non, bool loop = false);
};

} // namespace game
