#pragma once

#include "gui/base_ui_controller.h"

namespace game {

struct EventTimesUpWindowParams {
    /// The times-up window itself.
    Window window{};
    std::string eventId{};
};

/// Says that an event's time has run out. However it is closed, it reports success, on which its opener ends the event.
class EventTimesUpWindowController final : public BaseUIControllerWith<EventTimesUpWindowParams> {
public:
    static void Describe(Fields<EventTimesUpWindowController>& fields);

    Task<> Hide() override;

private:
    void HandleArguments(EventTimesUpWindowParams param) override;
    void Close(std::string_view action) const;
    void Report(std::string_view action) const;

    Ref<Button> _closeButton;
    Ref<Button> _okButton;
    EventTimesUpWindowParams _currentParams;
};

} // namespace game
