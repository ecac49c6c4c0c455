#pragma once

#include "gui/base_ui_controller.h"
#include "model/state/events_data.h"
#include "model/state/sales_data.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// Keeps the template's picture, and logs, when there is no such sprite.
void SetSpriteIfFound(Image& image, std::string_view sprite);

/// An icon of the column: a picture, the time that is left, and an entrance if it has a clip for one.
class OfferIconPresenter : public BaseUIController {
public:
    /// A kind starts its own table with `fields.Include<OfferIconPresenter>()`.
    static void Describe(Fields<OfferIconPresenter>& fields);

protected:
    /// Milliseconds.
    virtual std::int64_t GetTimeLeft() const { return 0; }
    virtual void ShowTimesUp() = 0;

    void Appear();

    Ref<Image> _icon;
    /// An icon without one has no time limit.
    Ref<Label> _timer;

private:
    void Update() override;
    Task<> PlayEntrance();

    Ref<engine::ClipPlayer> _iconAnimation;
};

/// Base of the icons of events. When its time is up it says so, and stays.
class EventIconPresenter : public OfferIconPresenter {
public:
    virtual void Init(const IActiveEvent&) { Appear(); }

private:
    void ShowTimesUp() override;
};

/// Base of the icons of sales. When its time is up it goes.
class SaleIconPresenter : public OfferIconPresenter {
public:
    virtual void Init(const IActiveSale&) { Appear(); }

private:
    void ShowTimesUp() override { DestroyNode(); }
};

} // namespace game
