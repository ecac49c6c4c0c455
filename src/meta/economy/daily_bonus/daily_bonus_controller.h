#pragma once

#include "core/base_controller.h"

namespace game {

enum class Scene;

/// Offers the daily bonus once in each day of the server's clock, and keeps the player's place in the calendar. A day
/// that is missed starts the calendar again. The reward itself is the window's to give.
class DailyBonusController final : public BaseController {
public:
    DailyBonusController();

private:
    void OnSceneShownHandler(Scene scene);
    static void GiveBonus(int today);
};

} // namespace game
