/*
 * Plays no particles: Play gives back null for the node and drops the callback without calling it.
 */
#include "world/scene/particle_system_controller.h"

namespace game {

void ParticleSystemController::Init() {}

Node* ParticleSystemController::Play(Vec3, float, ParticleSystemType, ParticleMovementType, Ref<Node>,
                                     std::function<void()>, SpriteForParticleType, bool)
{
    return nullptr;
}

} // namespace game
