#pragma once

#include "core/base_controller.h"
#include "model/world/characters_world_model.h"
#include "world/camera/input_world_model.h"

#include <memory>

namespace game {

/// What the world tells those who outlive it, and what its scene does now rather than what its files hold. A service of
/// the hub.
class WorldEvents final : public BaseController {
public:
    Signal<> WorldLoaded;
    /// The pointer over the world, as the world scene on screen reads it; null while no world scene reads it.
    std::shared_ptr<InputWorldModel> Input = std::make_shared<InputWorldModel>();
    /// The characters in the world, and who among them speaks.
    CharactersWorldModel Characters;
};

} // namespace game
