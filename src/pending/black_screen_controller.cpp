#include "meta/story/black_screen_controller.h"

namespace game {

BlackScreenController::BlackScreenController(Ref<Canvas>) {}

} // namespace game
