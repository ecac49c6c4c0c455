#include "world/scene/particle_system_controller.h"

namespace game {

void ParticleSystemController::Init() {}

} // namespace game
