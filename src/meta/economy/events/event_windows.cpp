/*
 * Holds the steps between windows that events share, where the ones that wait do so to let the old
 * window go before the next opens.
 */
#include "meta/economy/events/event_windows.h"

#include "core/time_utility.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/events/help_event_window_controller.h"
#include "model/state/user_data.h"

namespace game {

void ShowTimeLeft(Label& timer, std::int64_t milliseconds)
{
    // Zero already counts as time up.
    if (milliseconds > 0)
        timer.SetText(TimeUtility::FormatMillisecondsToDaysOrHours(milliseconds));
    else
        timer.SetTerm("Ruler_TimesUp");
}

void CloseToStart(Window window)
{
    Views().Hide(window);
    Views().Show(Window::StartMatch3Level);
}

Task<> PlayFrom(Window window)
{
    co_await Views().AsyncHide(window, false);
    Views().Show(User().life.Value > 0 ? Window::StartMatch3Level : Window::LivesRestore);
}

Task<> OpenHelpFrom(Window window, Window helpWindow, bool leadsToLevel)
{
    co_await Views().AsyncHide(window, false);
    // The page is named twice, because it needs its own name to hide itself later.
    Views().Show(helpWindow, HelpEventWindowParameters{helpWindow, window, leadsToLevel});
}

} // namespace game
