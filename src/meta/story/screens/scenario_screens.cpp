/*
 * Shows and removes what a scenario lays over the world: cinema bars with a skip button, a black
 * screen with optional text, a picture and a strip of split images. Each screen opens through the
 * shared base, and when its closing animation ends it destroys its own node, so one instance
 * serves one showing. The bars also follow the windows that open and close, to keep the skip
 * button usable. A held skip first lets a fading black screen finish, then goes to an open
 * dialogue or, failing that, jumps the scenario to its end behind a black screen.
 */
#include "meta/story/screens/scenario_screens.h"

#include "core/camera_manager.h"
#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_controller.h"
#include "gui/controls/hold_button.h"
#include "gui/view_manager.h"
#include "gui/widgets/split_screen_item.h"
#include "gui/widgets/ui_move_component.h"
#include "meta/story/black_screen_controller.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/screens/scenario_skip_target.h"

#include <limits>

namespace game {
namespace {

namespace tween = engine::tween;

// The time for the whole text, whatever its length: 50 characters appear at 100 a second, 10 at 20
// a second.
constexpr float RevealSeconds = 0.5f;
constexpr float SkipFadeSeconds = 0.5f;
/// How long a skip waits for a black screen that is fading out.
constexpr float SkipPollSeconds = 0.1f;
// With 0.1 seconds between polls, a skip waits about 1.5 seconds at most.
constexpr int SkipPolls = 15;
constexpr float SplitFadeSeconds = 1;

} // namespace

// The base.

void ScenarioUI::Describe(Fields<ScenarioUI>& fields)
{
    fields.Required("canvasGroup", &ScenarioUI::_canvasGroup);
}

void ScenarioUI::Open()
{
    _canvasGroup->SetInteractable(true);
    _isShow = true;
}

// Destroys the node, so it must be the last thing done with the screen; the hiding animations call
// it on completion.
void ScenarioUI::Close()
{
    _canvasGroup->SetInteractable(false);
    _isShow = false;
    DestroyNode();
}

// The cinema bars.

REGISTER_COMPONENT(CinemaModeController);

void CinemaModeController::Describe(Fields<CinemaModeController>& fields)
{
    // Brings in the base's fields, so the canvas group is required here too.
    fields.Include<ScenarioUI>();
    fields.Required("skipButton", &CinemaModeController::_skipButton);
}

void CinemaModeController::OnCreated()
{
    for (UIMoveComponent* mover : GetNode().GetAllInChildren<UIMoveComponent>())
        _animationComponents.emplace_back(*mover);
    _skipCanvas = _skipButton->GetNode().Require<Canvas>();
    // Read once, before KeepSkipInReach first changes the order; later it would no longer be the
    // resting value.
    _skipRestingOrder = _skipCanvas->SortingOrder();
}

// Moves each part by its own offset from where it stands now: with an offset of 100, a part at 0
// goes to 100 for direction 1, and from there back to 0 for -1. All are inserted at time 0, so
// they move together.
engine::Sequence CinemaModeController::Slide(float direction)
{
    engine::Sequence sequence = engine::Sequence(this);
    for (const Ref<UIMoveComponent>& mover : _animationComponents) {
        Node& node = mover->GetNode();
        sequence.Insert(0, tween::LocalMove(node, node.LocalPosition() + direction * mover->Offset(), mover->Duration())
                               .Eased(mover->Ease()));
    }
    return sequence;
}

void CinemaModeController::Show()
{
    Open();
    Views().WindowShown.Connect(this, &CinemaModeController::OnWindowShown);
    Views().WindowHidden.Connect(this, &CinemaModeController::OnWindowHidden);
    Views().WindowFullHidden.Connect(this, [this](Window) { KeepSkipInReach(); });
    _skipButton->OnHoldComplete.Connect(this, [this] { Skip(); });
    // A window may have been open before the signals were connected, so the order is set once by
    // hand.
    KeepSkipInReach();
    Slide(1);
}

void CinemaModeController::Hide()
{
    // Set before the slide begins, so that a Skip still waiting on its polls gives up. The signals
    // are cut for the same reason: windows must not change the button while the bars leave.
    _hideStarted = true;
    Views().WindowShown.Disconnect(this);
    Views().WindowHidden.Disconnect(this);
    Views().WindowFullHidden.Disconnect(this);
    Slide(-1).OnComplete([this] { Close(); });
}

void CinemaModeController::OnWindowShown(Window window)
{
    // The button is out of the way for as long as the reward window is up; OnWindowHidden brings
    // it back.
    if (window == Window::Reward)
        _skipButton->GetNode().SetActive(false);
    KeepSkipInReach();
}

/// The bars stand below the windows. A scenario's dialogue covers the whole screen and takes every tap, so over it
/// alone the button rises above the windows, to be held there. Over anything else, such as a mini-game with its
/// dialogue, it rests with the bars.
void CinemaModeController::KeepSkipInReach()
{
    // With the main canvas at order 10, a lone dialogue puts the button at 11. A second open
    // window makes the count 2 and returns it to its resting order.
    const bool overSceneDialogue = Views().OpenWindowsCount() == 1 && Views().TopWindow() == Window::CharactersDialog;
    _skipCanvas->SetSortingOrder(overSceneDialogue ? Views().MainCanvas().SortingOrder() + 1 : _skipRestingOrder);
}

void CinemaModeController::OnWindowHidden(Window window)
{
    if (window == Window::Reward)
        _skipButton->GetNode().SetActive(true);
}

// A coroutine that can outlive the bars, hence the references taken before the first wait. The
// button is disabled at once so that a second hold cannot start another skip meanwhile.
Task<> CinemaModeController::Skip()
{
    const Ref<CinemaModeController> self(*this);
    const Ref<HoldButton> button = _skipButton;
    button->SetEnabled(false);

    BlackScreenController& screens = Hub().BlackScreenController();
    for (int poll = 0; screens.IsHiding() && poll < SkipPolls; ++poll)
        co_await Delay(SkipPollSeconds);
    // The bars may have been destroyed during the wait; from here on members are used, so this
    // check must come first.
    if (!self)
        co_return;

    // A black screen is still up after the wait, so this skip is dropped and the button is made
    // ready for another hold.
    if (screens.IsShow()) {
        button->SetEnabled(true);
        button->ResetProgress();
        co_return;
    }
    if (_hideStarted)
        co_return;
    // An open dialogue that can skip the scenario does so itself, and no black screen is raised
    // here.
    if (auto* dialogue = dynamic_cast<IScenarioSkipTarget*>(Views().Get(Window::CharactersDialog))) {
        dialogue->SkipScenario();
        button->ResetProgress();
        co_return;
    }

    button->ActiveUpdate(false);
    ScenarioController& scenarios = Game().ScenarioController();
    scenarios.SetSkipFlag(true);
    // The jump waits for the fade to finish, so the player does not see steps snap to their ends.
    // The button is checked again because the bars may be gone by then.
    screens.ActiveBlackScreen(true, {}, SkipFadeSeconds, [button, &scenarios, &screens] {
        if (button) {
            button->ActiveUpdate(true);
            button->SetEnabled(true);
            button->ResetProgress();
        }
        scenarios.SkipScenario();
        // With a cartoon in the scenario the screen stays black for it, which matches how SkipStep
        // treats black steps.
        if (!scenarios.HasCartoon())
            screens.ActiveBlackScreen(false, {}, SkipFadeSeconds, {});
    });
}

// The black screen.

REGISTER_COMPONENT(ScenarioScreenWindowController);

void ScenarioScreenWindowController::Describe(Fields<ScenarioScreenWindowController>& fields)
{
    fields.Include<ScenarioUI>();
    fields.Required("text", &ScenarioScreenWindowController::_text);
}

void ScenarioScreenWindowController::Restart(engine::Sequence sequence, std::function<void()> callback)
{
    // The fade before this one ends first, with its callback.
    _sequence.Complete();
    _sequence = sequence;
    _sequence.OnComplete([this, callback = std::move(callback)] {
        // Cleared before the callback runs: a callback that starts a new fade stores its own
        // sequence here, and clearing afterwards would lose it.
        _sequence = {};
        if (callback)
            callback();
    });
}

void ScenarioScreenWindowController::Show(const BlackScreenArgument& argument, std::function<void()> callback)
{
    Open();
    // As the last sibling, the screen is drawn over the others under the same parent.
    GetNode().SetAsLastSibling();
    const bool withText = !argument.Text.empty();
    _text->GetNode().SetActive(withText);
    if (withText)
        _text->SetTerm(argument.Text);
    Group().SetAlpha(0);

    // Ends the earlier fade before the new tweens are built, so that its callback cannot run in
    // between.
    _sequence.Complete();
    engine::Sequence sequence = engine::Sequence(this).Append(tween::Fade(Group(), 1, argument.Duration));
    if (withText) {
        // The text starts hidden and is revealed only after the fade, as its tween is appended and
        // not run alongside. On completion the limit goes to the largest int, so no character
        // stays cut off by rounding.
        _text->SetVisibleCharacters(0);
        const Ref<Label> text = _text;
        sequence.Append(tween::Float(*_text, 0, float(_text->CharacterCount()), RevealSeconds, [text](float shown) {
                            text->SetVisibleCharacters(int(shown));
                        }).OnComplete([text] { text->SetVisibleCharacters(std::numeric_limits<int>::max()); }));
    }
    Restart(sequence, std::move(callback));
}

void ScenarioScreenWindowController::Hide(const BlackScreenArgument& argument, std::function<void()> callback)
{
    _sequence.Complete();
    if (_text->GetNode().IsActiveSelf())
        _text->SetVisibleCharacters(0);
    Restart(engine::Sequence(this).Append(tween::Fade(Group(), 0, argument.Duration)),
            [this, callback = std::move(callback)] {
                // The callback goes before Close, while the node still exists.
                if (callback)
                    callback();
                Close();
            });
}

// The picture screen.

REGISTER_COMPONENT(PictureScreenController);

void PictureScreenController::OnCreated()
{
    // Takes the first image found; the prefab must hold one, as the result is dereferenced
    // unchecked.
    _image = *GetNode().GetInChildren<Image>();
}

void PictureScreenController::Show(std::shared_ptr<const engine::Sprite> picture, float duration)
{
    Open();
    // As the first sibling, the picture lies beneath the other screens of the same parent.
    GetNode().SetAsFirstSibling();
    _image->SetSprite(std::move(picture));
    Group().SetAlpha(0);
    tween::Fade(Group(), 1, duration);
}

void PictureScreenController::Hide(float duration)
{
    tween::Fade(Group(), 0, duration).OnComplete([this] { Close(); });
}

// The split screen.

void ImageAdditionalTransparentParams::Describe(Fields<ImageAdditionalTransparentParams>& fields)
{
    fields.Add("additionalSizes", &ImageAdditionalTransparentParams::_additionalSizes);
}

Vec2 ImageAdditionalTransparentParams::GetSplitScreenItemAdditionalSize(const std::string& picture) const
{
    const auto size = _additionalSizes.find(picture);
    // A picture with no entry gets no extra size.
    return size == _additionalSizes.end() ? Vec2(0) : size->second;
}

REGISTER_COMPONENT(SplitScreenModeController);

void SplitScreenModeController::Describe(Fields<SplitScreenModeController>& fields)
{
    fields.Include<ScenarioUI>();
    fields.Required("splitScreenPrefab", &SplitScreenModeController::_splitScreenPrefab);
    fields.Required("imagesParent", &SplitScreenModeController::_imagesParent);
    fields.Add("additionalTransparentParams", &SplitScreenModeController::_additionalTransparentParams);
}

void SplitScreenModeController::Fit()
{
    const float aspect = Hub().CameraManager().MainCamera().Aspect();
    const Vec2 parent = GetNode().Parent()->Size();
    GetNode().SetSize(aspect >= StripAspect ? Vec2(parent.y * StripAspect, parent.y)
                                            : Vec2(parent.x, parent.x / StripAspect));
}

void SplitScreenModeController::Show(const SplitScreenArgument& argument)
{
    Open();
    GetNode().SetAsFirstSibling();
    Fit();
    for (const SplitScreenArgument::ImgArgument& picture : argument.Images) {
        SplitScreenItem& item = _splitScreenPrefab.Instantiate<SplitScreenItem>(*_imagesParent);
        // Laid out again after each item is added, so that Init runs with the item already in its
        // place.
        engine::RebuildLayout(*_imagesParent);
        item.Init(picture, _additionalTransparentParams.GetSplitScreenItemAdditionalSize(picture.imgName));
    }
    StartRoutine(HideAfter(argument.Duration));
}

Routine SplitScreenModeController::HideAfter(float seconds)
{
    co_await Wait(seconds);
    Hide(false);
}

void SplitScreenModeController::Hide(bool force)
{
    if (force)
        return Close();
    // The exchange returns the old value, so only the first unforced call starts a fade. The timer
    // of HideAfter and a call from elsewhere can both arrive without closing the screen twice. A
    // forced call passes by this and closes at once.
    if (std::exchange(_hideStarted, true))
        return;
    tween::Fade(Group(), 0, SplitFadeSeconds).OnComplete([this] { Close(); });
}

} // namespace game
