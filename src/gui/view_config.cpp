/*
 * Looks up in fixed tables which HUD panels go with a scene or a window, and which windows hide
 * the world. The spans it returns point into these tables, which last as long as the program, so
 * no caller has to copy them. For a window the answer is one of three: its own list, nothing, or
 * the backdrop alone.
 */
#include "gui/view_config.h"

#include "core/core_application.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game::ViewConfig {
namespace {

using enum UiPanel;

// A scene without a row, such as `Scene::NONE`, gets no panels.
const std::map<Scene, std::vector<UiPanel>> ScenesPanels = {
    {Scene::World,
     {SpeechBubbles, CurrencyPanel, ResortLevelPanel, LivesPanel, PlayButton, OrganiserButton, SettingsButton,
      RightPanel, EventsPanel}},
    {Scene::Match3, {Match3GoalsPanel, Match3SettingsPanel, Match3BoostersPanel}},
};

// A row replaces the backdrop, so a window that wants `BlockingBackground` besides other panels
// must list it; `PreWatch` and `HiddenMiniGame` do without.
const std::map<Window, std::vector<UiPanel>> WindowsPanels = {
    {Window::NotEnough,
     {SpeechBubbles, ResortLevelPanel, LivesPanel, PlayButton, OrganiserButton, SettingsButton, BlockingBackground}},
    {Window::ComingSoon,
     {ResortLevelPanel, LivesPanel, SettingsButton, OrganiserButton, CurrencyPanel, BlockingBackground}},
    {Window::LevelComplete, {Match3GoalsPanel, Match3SettingsPanel, BlockingBackground}},
    {Window::CompletedLevelMagicTime, {BlockingBackground, CurrencyPanel, ResortLevelPanel}},
    {Window::CompleteLevelPopUp, {Match3GoalsPanel}},
    {Window::LevelPreFailed, {BlockingBackground, CurrencyPanel}},
    {Window::Bank, {BlockingBackground, CurrencyPanel}},
    {Window::BoosterPurchase, {BlockingBackground, CurrencyPanel}},
    {Window::CommonPurchase, {BlockingBackground, CurrencyPanel}},
    {Window::LivesRestore, {BlockingBackground, LivesPanel, CurrencyPanel}},
    {Window::Organiser, {BlockingBackground, ResortLevelPanel}},
    {Window::PreWatch, {GoBackButton}},
    {Window::HiddenMiniGame, {SpeechBubbles}},
};

/// These have the screen to themselves. A window that is in neither table stands on the backdrop alone.
constexpr Window WindowsWithoutPanels[] = {
    Window::Empty,        Window::EditConstruction, Window::EditKeyObject,          Window::CharactersDialog,
    Window::CinemaMod,    Window::SplitScreenMod,   Window::AcceptPolicys,          Window::BlackScreen,
    Window::ChooseObject, Window::Investigation,    Window::PuzzleMiniGame,         Window::RotateMiniGame,
    Window::SkipMiniGame, Window::EventInfo,        Window::StartBoostersEventHelp,
};

// A named array, because the returned span must not point at a temporary.
constexpr UiPanel BackdropAlone[] = {BlockingBackground};

/// Each stretches an opaque backdrop over the screen of any shape, and only tints it.
constexpr Window ScreenCoveringWindows[] = {Window::Investigation, Window::PuzzleMiniGame, Window::RotateMiniGame};

} // namespace

std::span<const UiPanel> GetNeededPanels(Scene scene)
{
    const auto panels = ScenesPanels.find(scene);
    return panels == ScenesPanels.end() ? std::span<const UiPanel>() : panels->second;
}

std::span<const UiPanel> GetNeededPanels(Window window)
{
    // Asked first, so a window from that list gets nothing even if it also had a row in
    // `WindowsPanels`. In a `NoMetaBuild` this holds for every window.
    if (CoreApplication::NoMetaBuild || std::ranges::count(WindowsWithoutPanels, window))
        return {};
    const auto panels = WindowsPanels.find(window);
    // `Bank` gives its two panels, while a window in neither table gives the list with the
    // backdrop as its one element.
    return panels == WindowsPanels.end() ? std::span<const UiPanel>(BackdropAlone) : panels->second;
}

bool CoversScreen(Window window)
{
    return std::ranges::count(ScreenCoveringWindows, window) > 0;
}

} // namespace game::ViewConfig
