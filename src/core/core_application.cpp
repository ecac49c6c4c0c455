/*
 * Runs the application from its first frame to the quit. The constructor sets up the engine,
 * builds the start scene and sets off a coroutine, which plays the logo and then lets the start-up
 * chain make the hub. Focus changes and the quit may arrive before that, so their handlers look
 * services up and skip those that do not exist yet.
 */
#include "core/core_application.h"

#include "core/game_controller.h"
#include "core/sound/sound_manager.h"
#include "core/start_scene.h"
#include "engine/assets/localization.h"
#include "engine/base/strings.h"
#include "engine/platform/engine.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "engine/storage/settings_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "gui/windows/start_failure_window.h"
#include "model/saving/user_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float BeforeLogoSeconds = 0.5f;
constexpr float LogoStaySeconds = 3;
constexpr float LogoShrinkSeconds = 1;

// A count other than three is logged, and the parts are returned all the same. They are views into
// `version`, so its text must outlive them.
std::vector<std::string_view> VersionParts(std::string_view version)
{
    auto parts = engine::Split(version, '.');
    if (parts.size() != 3)
        Log::Error("check application version in project settings");
    return parts;
}

/// The language is kept among the settings too, since the loader speaks before the player's state is read.
void RememberLanguage(const Object* owner)
{
    constexpr auto Key = "Language";
    auto& localization = engine::Localization::Current();
    // The current language is the fallback when none is stored. It is set before the connection
    // below is made, so restoring it does not write it back.
    localization.SetLanguage(engine::SettingsStore::Current().GetString(Key, localization.Language()));
    localization.LanguageChanged.Connect(
        owner, [&localization] { engine::SettingsStore::Current().SetString(Key, localization.Language()); });
}

// Null until both the hub and its game controllers exist, which covers the logo and the early part
// of start-up.
UserController* FindUserController()
{
    const auto* game = FindService<GameController>();
    return game ? game->Find<UserController>() : nullptr;
}

} // namespace

CoreApplication::CoreApplication(const Platform& platform, StartUpChain startUp, DesignToolLink& link, BuildKind kind)
    : _platform(platform), _startUp(std::move(startUp)), _link(link)
{
    engine::Engine& engine = engine::Engine::Current();
    Log::SetEnabled(false);
    engine.KeepScreenAwake(true);
    engine.SetTargetFrameRate(FramesPerSecond);
    engine.FocusChanged.Connect(this, &CoreApplication::OnFocusChanged);
    engine.Quitting.Connect(this, &CoreApplication::OnQuit);
    RememberLanguage(this);

    _scene = engine::Instantiate<StartScene>("Start", engine::Stage::Current().Root());
    // The canvas marks the build as a test build as it is made, before any controller asks.
    if (kind == BuildKind::Test)
        engine::Instantiate("CheatCanvas", _scene->GetNode());
    // Comes last because the coroutine works on `_scene`. The constructor returns while the logo
    // is still to play, so no service exists at that point.
    StartApplication();
}

CoreApplication::~CoreApplication()
{
    // Nodes and tasks may still ask the hub for things as they go.
    engine::Engine::Current().ClearScene();
    _systemController.reset();
}

int CoreApplication::ConvertStringVersionToInt(std::string_view version)
{
    std::string digits;
    // Each part is padded to three digits: "1.0.100" gives "001000100", which reads as 1000100.
    // Versions therefore compare as plain numbers as long as no part is longer than three digits.
    for (const std::string_view part : VersionParts(version))
        digits += part.empty() ? "" : fmt::format("{:0>3}", part);

    const std::optional<int> number = engine::ParseNumber<int>(digits);
    if (!number)
        Log::Error("convert app version failed");
    return number.value_or(0);
}

int CoreApplication::GetIntAppVersion()
{
    static const int version = ConvertStringVersionToInt(Version);
    return version;
}

bool CoreApplication::IsPlayTestBuild()
{
    static const auto parts = VersionParts(Version);
    // The middle part decides: "1.0.100" has 0 there, so the answer is false. A part that is not a
    // number yields an empty optional, which is never greater than 0.
    return parts.size() == 3 && engine::ParseNumber<int>(parts[1]) > 0;
}

void CoreApplication::SendComplete()
{
    CoreApplication& self = Current();
    self._link.SendComplete(self._scene->GetNode());
}

void CoreApplication::FailStartUp(const std::string& reason)
{
    CoreApplication& self = Current();
    Log::Error("The game cannot start. {}", reason);
    // The flag also sets the exit code. Only the first failure goes on to show a window; later
    // ones end here, already logged.
    if (std::exchange(self._failed, true))
        return;

    try {
        engine::Instantiate<StartFailureWindow>("StartFailure", self._scene->loaderCanvas->GetNode()).Show(reason);
    } catch (...) {
        // When even the window cannot be made, the game asks to quit, and the exit code is already
        // 1.
        engine::Engine::Current().RequestQuit();
    }
}

Task<> CoreApplication::StartApplication()
{
    co_await Wait(BeforeLogoSeconds);
    const Ref<Node> logo = _scene->logoAnimation;
    logo->SetActive(true);
    // The shrink to nothing waits 3 seconds and takes 1, so with the pause above, the start-up
    // chain begins about 4.5 seconds after launch.
    co_await engine::tween::Scale(logo, 0.f, LogoShrinkSeconds).After(LogoStaySeconds).Eased(engine::Ease::InBack);
    logo->SetActive(false);
    logo->Destroy();

    _systemController = _startUp(_scene);
    // Only a game started for the design tool connects to it: whatever listens on its port can rewrite the story.
    _link.Open(_scene->GetNode(), EditorMode());
}

// Losing focus saves the player's state and sends the level event; gaining it does neither. The
// "app" event goes out both ways.
void CoreApplication::OnFocusChanged(bool hasFocus)
{
    auto* statistics = FindService<StatisticController>();
    if (statistics)
        statistics->ApplicationFocusChanged(hasFocus);

    if (auto* user = FindUserController(); user && !hasFocus)
        user->SaveUserData();

    if (statistics) {
        if (!hasFocus)
            statistics->SendLevelEvent("hide", false);
        statistics->SendActionsEvent("app", hasFocus ? "show" : "hide");
    }
}

void CoreApplication::OnQuit()
{
    // The engine lets this save reach the disk before it stops.
    if (auto* user = FindUserController())
        user->SaveUserData();
    if (auto* statistics = FindService<StatisticController>())
        statistics->Stop();
    SoundManager::Destroy();
}

} // namespace game
