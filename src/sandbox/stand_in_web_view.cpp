/*
 * Answers as a web view would: LoadUrl reports a start, then either a load or an error, and
 * EvaluateScript replies to the one script it knows. Report puts each callback off with the
 * scheduler, so none runs inside the call that caused it.
 */
#include "sandbox/stand_in_web_view.h"

#include "engine/storage/file_system.h"
#include "engine/time/scheduler.h"

namespace sandbox {
namespace {

constexpr std::string_view FileScheme = "file://";
constexpr std::string_view Blank = "%20";

bool IsLocalPage(std::string url)
{
    for (size_t blank; (blank = url.find(Blank)) != std::string::npos;)
        url.replace(blank, Blank.size(), " ");
    return url.starts_with(FileScheme) && engine::FileSystem::Current().Exists(url.substr(FileScheme.size()));
}

} // namespace

void StandInWebView::LoadUrl(const std::string& url)
{
    Report(_callbacks.onStarted, url);
    if (IsLocalPage(url))
        Report(_callbacks.onLoaded, url);
    else
        Fail("cannot load " + url);
}

void StandInWebView::EvaluateScript(const std::string& script)
{
    if (script.starts_with(BridgeFunction) && script.find("navigator.userAgent") != std::string::npos)
        SendFromPage("ua=Brambleford stand-in");
}

void StandInWebView::Report(std::function<void(const std::string&)> callback, std::string text)
{
    engine::After(this, 0, [callback = std::move(callback), text = std::move(text)] { callback(text); });
}

} // namespace sandbox
