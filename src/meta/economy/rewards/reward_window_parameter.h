#pragma once

#include "core/vocabulary.h"
#include "model/config/events_model.h"
#include "model/config/reward_type.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class PresentPresenter;
class RewardItemPresenter;
class RewardModel;
class SpecialRewardItemPresenter;

/// The argument of the window `Reward`.
struct RewardWindowParameter {
    /// Seconds before the presentation starts.
    float StartDelay = 0;
    /// Seconds in which `Presenters` fly into the row.
    float PresentersMoveDuration = 0.4f;
    std::shared_ptr<game::RewardModel> RewardModel{};
    game::PresentType PresentType = game::PresentType::Present_1;
    /// The items appear directly, with no present box.
    bool WithoutBox = false;
    /// The box flies to the centre before it opens.
    bool NeedAnimateBox = true;
    /// A second after its start the window acts as if it were tapped.
    bool CloseWithoutClick = false;
    bool NeedGlow = true;
    bool NeedText = true;
    bool OpenPresentByTap = false;
    /// The id under which the reward's amounts are held back until they arrive.
    game::RewardType RewardType = game::RewardType::NONE;
    /// Anchored positions: where the window's own box starts, and the two control points of its flight.
    std::optional<Vec2> CustomPresentStartPosition{};
    std::vector<Vec2> CustomPresentBezierPoints{};
    /// Where in the world the opening effect starts.
    Vec3 CustomPresentPosition{0};
    /// The opener's box, with its flight already set. The window takes it over in the place of its own.
    Ref<PresentPresenter> CustomPresent{};
    /// The opener's item views. Without a box they fly into the row, and are destroyed there.
    std::vector<Ref<RewardItemPresenter>> Presenters{};
    /// Placed in the middle of the row.
    std::vector<Ref<SpecialRewardItemPresenter>> SpecialRewards{};
    std::function<void()> CloseCallback{};
};

} // namespace game
