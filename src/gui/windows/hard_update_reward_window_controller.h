#pragma once

#include "gui/base_ui_controller.h"

#include <memory>

namespace game {

class RewardModel;

struct HardUpdateRewardWindowParams {
    std::shared_ptr<RewardModel> Reward;
};

/// The window `HardUpdateReward`, which thanks the player for updating and gives the reward for it, once.
class HardUpdateRewardWindowController final : public BaseUIControllerWith<HardUpdateRewardWindowParams> {
public:
    static void Describe(Fields<HardUpdateRewardWindowController>& fields);

    Task<> Hide() override;

private:
    void HandleArguments(HardUpdateRewardWindowParams argument) override;
    void OnStarted() override;
    bool HasReward() const;
    void Accept();

    Ref<Button> _acceptButton;
    /// The texts of these two are formats with one mark.
    Ref<Label> _hardRewardText;
    Ref<Label> _lifeRewardText;
    Ref<Label> _bodyText;
    /// Goes before each line of the body.
    std::string _textDot;
    std::shared_ptr<RewardModel> _currentReward;
};

} // namespace game
