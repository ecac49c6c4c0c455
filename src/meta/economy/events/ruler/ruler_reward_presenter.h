#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class IReward;
class RewardModel;

/// Lists a reward in a row of small pictures with their amounts, and a divider between each two.
class RulerRewardPresenter final : public Component {
public:
    static void Describe(Fields<RulerRewardPresenter>& fields);

    /// `reward` may be null.
    void Show(const RewardModel* reward, bool withStatue = false);

private:
    void AddItem(const IReward* item);
    /// The label of the amount; null without a sprite.
    Label* AddIcon(std::string_view sprite, std::string_view amount = {});

    /// Has an image and a label.
    Template _item;
    Template _divider;
    Template _statue;
};

} // namespace game
