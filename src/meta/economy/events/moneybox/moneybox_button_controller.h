#pragma once

#include "meta/economy/events/icons/offer_icon_presenter.h"

namespace game {

/// The icon of the moneybox. In the place of a time it shows the amount inside, and it shines when full.
class MoneyboxButtonController final : public EventIconPresenter {
public:
    static void Describe(Fields<MoneyboxButtonController>& fields);

    void Init(const IActiveEvent& data) override;

private:
    Ref<Label> _status;
    Ref<Button> _button;
    Ref<Node> _shine;
};

} // namespace game
