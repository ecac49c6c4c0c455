#pragma once

#include "meta/economy/events/icons/offer_icon_presenter.h"

#include <map>

namespace game {

class StartBoostersEventController;

/// The icon of the winning streak: the chest that it has earned so far.
class StartBoostersEventIcon final : public EventIconPresenter {
public:
    static void Describe(Fields<StartBoostersEventIcon>& fields);

    void Init(const IActiveEvent& data) override;

private:
    std::int64_t GetTimeLeft() const override;
    void OpenWindow();

    /// Sprites, by the number of wins in a row from which each is shown.
    std::map<int, std::string> _progressImages;
    Ref<Button> _button;
    std::shared_ptr<StartBoostersEventController> _startBoostersEventController;
};

} // namespace game
