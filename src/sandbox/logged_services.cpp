/*
 * Writes each service call to the debug log and answers at once or through the scheduler, without
 * contacting any service.
 */
#include "sandbox/logged_services.h"

#include "engine/base/log.h"
#include "engine/time/scheduler.h"

namespace sandbox {

using engine::Log;

void LoggedAttribution::Start(const Session& session)
{
    Log::Debug("attribution: started for {}{}", session.customerUserId, session.debugMode ? " in debug mode" : "");
    engine::After(this, 0, [this] {
        // The listener is looked up when this runs, so one set after Start but before then is
        // still told.
        if (_listener)
            _listener(game::AttributionNotice::ConversionDataSuccess, R"({"status": "organic"})");
    });
}

void LoggedAttribution::SendEvent(std::string_view name, const game::AttributionParameters& parameters)
{
    std::string line(name);
    for (const auto& [key, value] : parameters)
        line += fmt::format(" {}={}", key, value);
    Log::Debug("attribution: {}", line);
    EventSent.Raise(line);
}

void LoggedSocial::Initialize(std::function<void()> onComplete, std::function<void(bool)>)
{
    Log::Debug("social: initialised");
    // Set before the callback, so that code run from it already finds the service initialised.
    _isInitialized = true;
    onComplete();
}

void LoggedSocial::ActivateApp()
{
    Log::Debug("social: app activated");
}

} // namespace sandbox
