/*
 * Runs the intro as one of two routines, chosen in Init by the platform. The web view routine
 * opens a view, copies the page out, loads it and makes it visible after a short wait; the page's
 * messages and errors then decide when to finish, through CompleteVideo. The desktop routine hands
 * Close to the template's player. Both end in Close, where `_closed` is set and the remaining
 * actions run.
 */
#include "services/bridges/cartoon_web_view.h"

#include "core/core_application.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/workers/workers.h"
#include "meta/story/screens/start_cartoon_controller.h"
#include "services/platform.h"
#include "services/platform/web_view.h"
#include "services/statistics/statistic_controller.h"

#include <utility>

namespace game {
namespace {

constexpr double DesktopStartSeconds = 0.5;
constexpr double PageStartSeconds = 0.4;

/// The intro's film, font and page; the film is the largest, at some megabytes.
constexpr std::size_t MaxPageFileBytes = std::size_t(1) << 30;

void SendStatistic(std::string_view actionType)
{
    StatisticController::SendGdprEvent("cartoon", actionType, CoreApplication::GetIntAppVersion());
}

std::string EscapeBlanks(std::string_view address)
{
    std::string escaped;
    for (const char character : address)
        escaped += character == ' ' ? "%20" : std::string(1, character);
    return escaped;
}

} // namespace

REGISTER_COMPONENT(CartoonWebView);

void CartoonWebView::Describe(Fields<CartoonWebView>& fields)
{
    fields.Add("url", &CartoonWebView::_url);
    fields.Required("player", &CartoonWebView::_player);
}

// Defined here, where IWebView is a complete type, as the header only declares it and the
// `unique_ptr` member has to delete one.
CartoonWebView::CartoonWebView() = default;
CartoonWebView::~CartoonWebView() = default;

void CartoonWebView::Init(Action afterStartAction, Action onCloseAction)
{
    _startAction = std::move(afterStartAction);
    AddCloseAction(std::move(onCloseAction));
    StartRoutine(CoreApplication::GetPlatform().isDesktop ? PlayOnDesktop() : PlayInWebView());
}

void CartoonWebView::AddCloseAction(Action action)
{
    if (action)
        _closeActions.push_back(std::move(action));
}

Routine CartoonWebView::PlayOnDesktop()
{
    _player->GetNode().SetActive(true);
    _player->Init([this] { Close(); }, *Ref<Camera>(Camera::Main()));
    co_await Wait(DesktopStartSeconds);
    RunStartAction();
}

Routine CartoonWebView::PlayInWebView()
{
    SendStatistic("show");
    OpenWebView();
    try {
        _webView->LoadUrl(EscapeBlanks(co_await PreparePage()));
    } catch (const engine::FileError& error) {
        // Treated like a failed page: nothing has loaded yet, so this closes the cartoon and still
        // runs the start and close actions.
        OnPageError(error.what());
        co_return;
    }
    co_await Wait(PageStartSeconds);
    _webView->SetVisibility(true);
    RunStartAction();
}

void CartoonWebView::OpenWebView()
{
    _webView = CoreApplication::GetPlatform().createWebView();
    _webView->Init({
        .onMessage = [this](const std::string& message) { OnMessage(message); },
        .onError = [this](const std::string& message) { OnPageError(message); },
        .onLoaded = [this](const std::string& message) { OnPageLoaded(message); },
        .onStarted = [](const std::string& message) { Log::Info("CallOnStarted[{}]", message); },
        .onHooked = [](const std::string& message) { Log::Info("CallOnHooked[{}]", message); },
    });
}

/// Gives the page's address. A web view cannot read the application's own files, so those of a local page are copied
/// out.
Task<std::string> CartoonWebView::PreparePage() const
{
    if (_url.starts_with("http"))
        co_return _url;

    co_return co_await engine::Workers::Current().Run([&files = engine::FileSystem::Current(),
                                                       name = std::filesystem::path(_url),
                                                       from = CoreApplication::GetPlatform().streamingAssetsFolder,
                                                       to = engine::DataFolders::Current().PersistentData()]() mutable {
        // With `_url` as "videoView.html" this copies videoView.mp4, videoView.ttf and
        // videoView.html. The page comes last, since the address returned below takes the name
        // with its final extension.
        for (const char* extension : {".mp4", ".ttf", ".html"}) {
            name.replace_extension(extension);
            files.Write(to / name, files.Read(from / name, MaxPageFileBytes));
        }
        return "file://" + (to / name).string();
    });
}

void CartoonWebView::OnMessage(const std::string& message)
{
    Log::Info("CallFromJS[{}]", message);
    // Needed because a page may send "skip" and "exit" in turn, and closing twice would send
    // "hide" twice.
    if (_closed)
        return;
    if (message == "skip")
        SendStatistic("skip");
    if (message == "skip" || message == "exit")
        CompleteVideo();
}

void CartoonWebView::OnPageError(const std::string& message)
{
    Log::Info("CallOnError[{}]", message);
    // A page that has not loaded will never ask to be closed.
    if (!_pageLoaded && !_closed)
        CompleteVideo();
}

void CartoonWebView::OnPageLoaded(const std::string& message)
{
    Log::Info("CallOnLoaded[{}]", message);
    _pageLoaded = true;
    // The answer comes back through OnMessage as a text starting with "ua=", which is logged and
    // otherwise ignored.
    _webView->EvaluateScript(fmt::format("{}('ua=' + navigator.userAgent)", IWebView::BridgeFunction));
}

void CartoonWebView::CompleteVideo()
{
    // Only the web view's path comes through here; the desktop player calls Close directly and
    // sends no such statistic.
    SendStatistic("hide");
    Close();
}

void CartoonWebView::RunStartAction()
{
    // Emptied before it is called, so the start action runs once, whether the routine or Close
    // gets here first.
    if (const Action action = std::exchange(_startAction, {}))
        action();
}

void CartoonWebView::Close()
{
    _closed = true;
    DestroyNode();
    RunStartAction();
    for (const Action& action : std::exchange(_closeActions, {}))
        action();
}

void CartoonWebView::OnDestroyed()
{
    // The view's callbacks hold `this`, so the view must not outlive the component.
    _webView.reset();
}

} // namespace game
