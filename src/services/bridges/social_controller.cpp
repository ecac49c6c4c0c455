/*
 * Makes the social service active, at once if it is already initialized, otherwise from
 * InitCallback. Both callbacks are static and so do not depend on this controller's lifetime.
 */
#include "services/bridges/social_controller.h"

#include "core/core_application.h"
#include "services/platform.h"
#include "services/platform/social_sdk.h"

namespace game {

SocialController::SocialController()
{
    ISocialSdk& sdk = *CoreApplication::GetPlatform().social;
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Initialize(InitCallback, OnGameVisibilityChanged);
}

void SocialController::InitCallback()
{
    if (ISocialSdk& sdk = *CoreApplication::GetPlatform().social; sdk.IsInitialized()) {
        sdk.ActivateApp();
        Log::Info("The social service is active");
    }
}

void SocialController::OnGameVisibilityChanged(bool isGameShown)
{
    // A scale of 0 halts the scheduler's time while the game is hidden, and 1 lets it run on at
    // normal speed.
    engine::Scheduler::Current().SetTimeScale(isGameShown ? 1 : 0);
}

} // namespace game
