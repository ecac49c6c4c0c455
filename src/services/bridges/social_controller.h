#pragma once

#include "core/base_controller.h"

namespace game {

/// Starts the social network's service, and stops game time while that service covers the game.
class SocialController : public BaseController {
public:
    SocialController();

private:
    static void InitCallback();
    static void OnGameVisibilityChanged(bool isGameShown);
};

} // namespace game
