/*
 * Shows no screen and keeps no state: requests return at once and the queries answer false.
 */
#include "meta/story/black_screen_controller.h"

namespace game {

BlackScreenController::BlackScreenController(Ref<Canvas>) {}

void BlackScreenController::ActivateCinemaMode(bool) {}

bool BlackScreenController::IsCinemaMode() const
{
    return false;
}

// The callback runs before this returns, whatever the flag and the duration, so a caller that
// waits for it goes on. An empty callback is passed over.
void BlackScreenController::ActiveBlackScreen(bool, const std::string&, float, std::function<void()> callback)
{
    if (callback)
        callback();
}

void BlackScreenController::ActivePictureScreen(bool, const std::string&, float) {}

void BlackScreenController::ActiveSplitScreen(const SplitScreenArgument&, bool) {}

bool BlackScreenController::IsShow() const
{
    return false;
}

bool BlackScreenController::IsHiding() const
{
    return false;
}

} // namespace game
