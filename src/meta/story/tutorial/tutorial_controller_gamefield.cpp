/*
 * Lays one step of a level's tutorial, or the hint of an armed booster, over the match-3 screen.
 * `ShowGamefieldStep` puts the overlay up and dims the screen, then hands over to one of three
 * displays: an element of the HUD, a booster's button, or cells of the board. The first two are
 * coroutines that wait for their panel under `_stepWaits`, so they can go on after the call has
 * returned, while the cell step is drawn at once. The booster hint shares the overlay but leaves
 * the interface its input.
 */
#include "gamefield/rules/game_field_logic_controller.h"
#include "gamefield/rules/model/tutorial_data.h"
#include "gamefield/view/hud/boosters_panel_controller.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/overlay/tutorial_view_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "meta/story/tutorial/tutorial_forwarding.h"
#include "meta/story/tutorial/tutorial_gui_helper.h"

// What a level shows on the tutorial's overlay.
namespace game {
namespace {

using GuiHighlight = TutorialModel::StepHighlight::GuiHighlight;

constexpr float BoosterHintDimAlpha = 0.65f;
constexpr float HudHoleWaitSeconds = 0.2f;
constexpr double PanelPollSeconds = 0.5;
constexpr double PanelSettleSeconds = 0.15;
constexpr float BoardHandScale = 1.8f;

/// The step's `bubblePosition` is measured from `place`, and that from `origin` if there is one.
void ShowStepBubble(TutorialViewController& overlay, const GameFieldTutorialStepData& step, Ref<Node> origin,
                    Vec2 place = Vec2(0))
{
    // A step without a text leaves the overlay's bubble as it is.
    if (!step.bubbleLocaleId.empty()) {
        // With `place` at (100, 200) and a `bubblePosition` of (0, 50), the bubble goes to (100,
        // 250).
        overlay.ShowBubble({.localeId = step.bubbleLocaleId,
                            .personage = step.personage,
                            .origin = std::move(origin),
                            .position = place + step.bubblePosition});
    }
}

void ShowCellHoles(TutorialViewController& overlay, const std::vector<int>& indexes)
{
    // Needs a level on screen, because both the geometry and the position of cell 0 are taken from
    // the current one.
    const GameFieldComponentController& screen = GameFieldComponentController::Current();
    overlay.ShowGamefieldHightlight(screen.Logic().field().geometry, indexes, 1, screen.CellPosition(0));
}

} // namespace

void TutorialController::ShowGamefieldStep(const GameFieldTutorialStepData& stepData, std::function<void()> callback)
{
    Activate(true);
    _overlay->ShowBlackScreen(DimAlpha);
    // For a booster step the pointers are not hidden here; its arrow is added later, once the
    // panel has come.
    if (stepData.boosterId == GamefieldBoosterType::NONE)
        _overlay->Pointers().HidePointers();

    // `helper` is asked first, so a step that also names a booster is still shown as a helper
    // step. `callback` is used by that kind alone.
    if (stepData.helper)
        ShowHelperStep(stepData, std::move(callback));
    else if (stepData.boosterId != GamefieldBoosterType::NONE)
        showGamefieldBoosterTutorial(stepData);
    else
        ShowCellStep(stepData);
}

// Takes its arguments by value, because nobody awaits it and the caller's objects may be gone when
// the wait ends.
Task<> TutorialController::ShowHelperStep(GameFieldTutorialStepData stepData, std::function<void()> callback)
{
    // The first step comes as the window of the goals closes, before the HUD is back.
    while (!Views().IsShowing(UiPanel::Match3GoalsPanel))
        co_await _stepWaits.Guard(NextFrame());

    // A name that the panel does not know gives an empty target, and the bubble is then placed
    // without an origin.
    const Ref<Node> target = TutorialGUIHelper::GetGuiTarget(Views().Get(UiPanel::Match3GoalsPanel), stepData.target);
    GuiHighlight highlight;
    highlight.shape = HighlightShape::rect;
    _overlay->ShowGuiHighlight(target, highlight, HudHoleWaitSeconds);
    _overlay->ShowPointers(HudHoleWaitSeconds);
    _overlay->SoftStepCallback(std::move(callback));
    ShowStepBubble(*_overlay, stepData, target);
}

Task<> TutorialController::showGamefieldBoosterTutorial(GameFieldTutorialStepData stepData)
{
    const auto findPanel = [] { return Ref(Views().Get<BoostersPanelController>(UiPanel::Match3BoostersPanel)); };

    // A panel that has only just come is given the time of one more poll to slide in.
    Ref<BoostersPanelController> panel = findPanel();
    // The look comes before the delay. A panel that appears after 0.7 s is found at 1.0 s, the
    // loop ends at 1.5 s, and the step is shown at about 1.65 s.
    while (!panel) {
        panel = findPanel();
        co_await _stepWaits.Guard(Delay(PanelPollSeconds));
    }
    // This wait also applies to a panel that was there at the first look.
    co_await _stepWaits.Guard(Delay(PanelSettleSeconds));

    const Ref<Node> button = panel->GetButton(stepData.boosterId);
    _overlay->ShowBoosterHint(stepData.boosterId);
    _overlay->Pointers().AddArrow({.rotation = -90,
                                   .offset = 50,
                                   .pointerOffset = {-280, 50, 0},
                                   .targetGO = button,
                                   .targetPosition = panel->GetBoosterButtonCoords(stepData.boosterId),
                                   .additionalMovementDistance = 400,
                                   .additionalScaleFactor = 3});
    _overlay->ShowPointers(0);
    // The interface is switched off during a step, so the tap on the hole has to be passed on to
    // the button by hand.
    _overlay->ShowGuiHighlight(button, {}, HudHoleWaitSeconds, {.click = handler_guiDelegateClick});
    ShowStepBubble(*_overlay, stepData, button);
}

void TutorialController::ShowCellStep(const GameFieldTutorialStepData& stepData)
{
    // `boosterIndexes`, when set, replaces the swipe, even if it is empty.
    const std::vector<int> gesture =
        stepData.boosterIndexes.value_or(std::vector{stepData.swipeFrom, stepData.swipeTo});
    const GameFieldComponentController& screen = GameFieldComponentController::Current();

    // A booster that may be used anywhere has no cell to point at.
    const Vec3 from = gesture.empty() ? Vec3(0) : screen.CellPosition(gesture[0]);
    // A swipe from 12 to 13 gives the hand both positions; 12 to 12, or a single index, leaves it
    // on one cell. Of a longer list only the first two count.
    if (gesture.size() > 1 && gesture[0] != gesture[1])
        _overlay->Pointers().ShowHand({.position = from}, {.position = screen.CellPosition(gesture[1])},
                                      BoardHandScale);
    else if (!gesture.empty())
        _overlay->Pointers().ShowHand({.position = from}, BoardHandScale);

    ShowStepBubble(*_overlay, stepData, nullptr, from);
    // Here the whole list of the booster is opened, not just the cells that the hand uses.
    ShowCellHoles(*_overlay, stepData.boosterIndexes.value_or(stepData.highlightedIndexes));
}

void TutorialController::ShowBoosterHint(GamefieldBoosterType type, Node& button)
{
    // `false` keeps the board and the bar usable, since the player is about to use the booster.
    Activate(false);
    _overlay->Clear();
    _overlay->ShowBlackScreen(BoosterHintDimAlpha);
    _overlay->ShowBoosterHint(type);
    // The bar keeps its own input, so there is no click to forward.
    _overlay->ShowGuiHighlight(button, {}, 0, {.click = [](const auto&, const auto&) {}});
    // No type is passed: the cells are those of the mask that the screen holds at this moment.
    ShowCellHoles(*_overlay, GameFieldComponentController::Current().getBoosterMaskIndices());
}

void TutorialController::HideBoosterHint()
{
    // This raises `tutorialComplete` as well, although a hint is no tutorial.
    DeActivate();
    _overlay->HideBoosterHint();
}

} // namespace game
