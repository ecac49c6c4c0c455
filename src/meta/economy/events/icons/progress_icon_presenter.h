#pragma once

#include "meta/economy/events/icons/offer_icon_presenter.h"

namespace engine {
class Slider;
}

namespace game {

class OfferController;

/// Base of the icons of events that fill a bar. On the home screen a tap opens the event's window.
class ProgressIconPresenter : public EventIconPresenter {
public:
    static void Describe(Fields<ProgressIconPresenter>& fields);

    void Init(const IActiveEvent& data) override;

    /// The bar, and its text "value/maxValue".
    void SetupProgress(int value, int maxValue);

protected:
    virtual void OnTap() = 0;

    /// The controller of the icon's own event, which may have ended since.
    template <class Controller>
    Controller& Event() const
    {
        return dynamic_cast<Controller&>(*_controller);
    }

    std::int64_t GetTimeLeft() const override;
    void SetProgressText(int value, int maxValue);

    /// Opens `window` in the place of the start window, beside which the icon may stand.
    static void OpenInsteadOfStart(Window window);

    Ref<engine::Slider> _progress;
    Ref<Label> _progressText;

private:
    Ref<Button> _button;
    std::shared_ptr<OfferController> _controller;
};

} // namespace game
