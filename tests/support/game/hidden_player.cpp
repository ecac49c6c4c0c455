/*
 * Plays a hidden-object game from its opening dialogue to its closing one, using only taps at
 * screen points and waits on the game's state. PlayToEnd chains the stages, and each stage waits
 * for its own window, panel or button before it taps. Nothing is kept between calls except the
 * driver, so the game's window is looked up afresh by each stage that needs it. Dialogue and
 * tutorial are tapped through in bounded loops, so a screen that never closes cannot hold the test
 * for ever.
 */
#include "support/game/hidden_player.h"

#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "minigames/hidden/hidden_items.h"
#include "minigames/hidden/hidden_map_behaviour.h"
#include "minigames/hidden/hidden_mt_controller.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "world/constructions/upgrade_part_component.h"

#include <fmt/format.h>

namespace support {

using game::HiddenWindowController;
using game::Views;
using game::Window;

HiddenWindowController& HiddenPlayer::Window()
{
    // The name before :: is looked up among types and namespaces only, so this finds the enum and
    // not the member function of the same name.
    auto* window = Views().Get<HiddenWindowController>(Window::HiddenMiniGame);
    if (!window)
        throw DriverFailure("the hidden-object game is not open", EngineDriver::Where::current());
    return *window;
}

void HiddenPlayer::ReadDialogue()
{
    // At most 20 phrases of 3.1 seconds each, 62 seconds in all; with no dialogue showing it
    // returns at once.
    for (int phrase = 0; phrase < 20 && Views().IsShowing(Window::CharactersDialog); ++phrase) {
        _game.Advance(2.5);
        _game.TapAt({640, 540});
        _game.Advance(0.6);
    }
}

HiddenWindowController& HiddenPlayer::WaitForPlay()
{
    // The condition does the playing itself: each check first taps away any dialogue, which may
    // come before the window or over it.
    _game.WaitUntil(
        [&] {
            ReadDialogue();
            return Views().IsShowing(Window::HiddenMiniGame);
        },
        60);
    // Taken only after the first wait, because Window() throws while the game is not open.
    HiddenWindowController& window = Window();
    _game.WaitUntil(
        [&] {
            ReadDialogue();
            return window.PanelsActive();
        },
        60);
    ReadTutorial();
    return window;
}

void HiddenPlayer::ReadTutorial()
{
    _game.Step(2);
    for (int step = 0; step < 10 && game::Game().TutorialController().IsTutorialActive(); ++step) {
        _game.Advance(1.5);
        _game.TapAt({640, 700});
        _game.Advance(0.5);
    }
}

engine::Vec2 HiddenPlayer::WhereIs(const game::HiddenItemModel& item)
{
    // A missing map and a thing without a part on it end in the same failure.
    game::HiddenMapBehaviour* map = Window().MapBehaviour();
    game::UpgradePartComponent* part = map ? map->GetUpgradePart(item) : nullptr;
    if (!part)
        throw DriverFailure(fmt::format("{} is not on the map", item.Id), EngineDriver::Where::current());
    return _game.ToScreen(part->PositionWithoutPivot());
}

void HiddenPlayer::Find(game::HiddenItemModel item)
{
    HiddenWindowController& window = Window();
    _game.WaitUntil([&] { return window.PanelsActive(); });
    _game.TapAt(WhereIs(item));
    const auto& stories = window.BottomPanel().StoryItems();
    const auto& secrets = window.BottomPanel().BonusItems();
    // Looks the slot up by id on each check, story things first. An id that neither list has stays
    // false, so the wait below runs to its limit.
    const auto open = [&] {
        for (const auto& view : stories)
            if (view->Model()->Id == item.Id)
                return view->IsOpen();
        for (const auto& view : secrets)
            if (view->Model()->Id == item.Id)
                return view->IsOpen();
        return false;
    };
    _game.WaitUntil(open, 5);
    _game.Advance(TapPause);
}

void HiddenPlayer::FindAll(bool secrets)
{
    HiddenWindowController& window = Window();
    // Copies are gathered before the first tap, so the loop that taps does not walk the panel's
    // lists while finds change them.
    std::vector<game::HiddenItemModel> left;
    for (const auto& view : window.BottomPanel().StoryItems())
        if (!view->IsOpen())
            left.push_back(*view->Model());
    if (secrets)
        for (const auto& view : window.BottomPanel().BonusItems())
            if (!view->IsOpen())
                left.push_back(*view->Model());
    // Play may stop before the list is done; what is left is then skipped.
    for (const game::HiddenItemModel& item : left)
        if (window.IsPlaying())
            Find(item);
}

void HiddenPlayer::PressFinish()
{
    HiddenWindowController& window = Window();
    _game.WaitUntil([&] { return window.BottomPanel().FinishButton().GetNode().IsActiveInHierarchy(); });
    _game.Tap(window.BottomPanel().FinishButton().GetNode());
}

void HiddenPlayer::Collect()
{
    HiddenWindowController& window = Window();
    game::HiddenMTController& screen = window.EndScreen();
    _game.WaitUntil([&] { return screen.GetNode().IsActiveInHierarchy(); });
    _game.Advance(0.5);
    // Up to four taps, 0.3 seconds apart, stopping as soon as the screen reports that it has
    // collected.
    for (int tap = 0; tap < 4 && !screen.Collected(); ++tap) {
        _game.TapAt({640, 360});
        _game.Advance(0.3);
    }
    _game.WaitForWindow(Window::Reward);
}

void HiddenPlayer::WaitForEnd()
{
    // Either a closing dialogue or the window's absence ends this wait; in the second case the two
    // lines below pass straight through.
    _game.WaitUntil(
        [] { return Views().IsShowing(Window::CharactersDialog) || !Views().IsShowing(Window::HiddenMiniGame); }, 30);
    ReadDialogue();
    _game.WaitUntil([] { return !Views().IsShowing(Window::HiddenMiniGame); }, 30);
}

void HiddenPlayer::PlayToEnd(bool secrets)
{
    HiddenWindowController& window = WaitForPlay();
    FindAll(secrets);
    // Story things alone may leave the game running, so the button is pressed only if play has not
    // ended already.
    if (!secrets && window.IsPlaying())
        PressFinish();
    Collect();
    // The reward window opens over the world; a tap collects it and the finish dialogue follows.
    _game.Advance(2);
    for (int tap = 0; tap < 6 && Views().IsShowing(Window::Reward); ++tap) {
        _game.TapAt({640, 360});
        _game.Advance(1);
    }
    WaitForEnd();
}

} // namespace support
