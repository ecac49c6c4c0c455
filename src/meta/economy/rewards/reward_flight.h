#pragma once

#include "core/vocabulary.h"
#include "gui/window.h"
#include "model/config/reward_type.h"

namespace game {

class RewardItemPresenter;

/// The way of a reward's item to the panel that counts it.
namespace RewardFlight {

inline constexpr float FlightSeconds = 0.9f;

/// Money goes to its counter, boosters to the play button, and all else to the lives.
UiPanel PanelOf(const RewardItemPresenter& item);
void ShowPanel(UiPanel panel);

/// Sends the item off on a curve that bends towards `support`, a point of the world. Its arrival hides it, and releases
/// what is held back under `type`.
void Fly(RewardItemPresenter& item, Vec3 support, RewardType type);

} // namespace RewardFlight

} // namespace game
