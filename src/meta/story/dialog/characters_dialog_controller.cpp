/*
 * Plays a dialogue phrase by phrase and, at a fork, goes on with the branch of the chosen answer.
 * HandleArguments opens the first branch, ShowPhrase arranges the speakers and starts typing the
 * text, and OnPointerClick first completes the typing and then moves on or closes. Answers come up
 * only when the typing of a branch's last phrase has ended. Taps are ignored once _closing is set
 * or while there is no branch. A skip either closes this window alone or takes the whole scenario
 * to its end under a black screen.
 */
#include "meta/story/dialog/characters_dialog_controller.h"

#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/controls/hold_button.h"
#include "gui/view_manager.h"
#include "meta/story/black_screen_controller.h"
#include "meta/story/dialog/dialog_participants_presenter.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "services/statistics/statistic_controller.h"
#include "world/characters/characters_dialog_animation_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Ease;

// Used twice in a skip, for the fade to black and for the fade back.
constexpr float SkipFadeSeconds = 0.5f;
/// The pointer of the answers' tutorial: its pause on arrival, its tap, and its rest before it moves on.
constexpr float PointerArriveSeconds = 0.2f;
constexpr float PointerTapSeconds = 0.2f;
constexpr float PointerRestSeconds = 1;
constexpr float PointerTapShrink = 0.3f;
constexpr float PointerTapDepth = 50;

std::string Localized(const std::string& term)
{
    return engine::Localization::Current().Text(term);
}

/// The character part of an emotion id: "oswin_grumpy" is Oswin.
std::string CharacterOf(const std::string& speakerId)
{
    // "oswin_grumpy" is cut at 5 and gives "oswin". An id with no underscore, or with one at its
    // very start, stays whole, so the result is empty only for an empty id.
    const auto cut = speakerId.find('_');
    return cut != std::string::npos && cut > 0 ? speakerId.substr(0, cut) : speakerId;
}

/// How far a tail keeps from the box's ends, clear of its rounded corners.
constexpr float TailInset = 90;

/// Moves `mark` along the screen to stand under `speaker`, as far as it stays whole between `left` and `right`.
void StandUnder(Node& mark, const Node& speaker, float left, float right)
{
    const Rect drawn = mark.WorldRect();
    const float half = drawn.Size().x / 2;
    // With a box from 0 to 1000 and a mark 200 wide, the centre is kept between 100 and 900, so a
    // speaker at 950 gets its mark at 900. The max keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow. A mark wider than the box therefore starts at
    // the left edge.
    const float centre = std::clamp(speaker.Position().x, left + half, std::max(left + half, right - half));
    // Shifted by the distance between the centres, so the node's own position need not be the
    // middle of what it draws.
    mark.SetPosition(mark.Position() + Vec3(centre - drawn.Center().x, 0, 0));
}

} // namespace

REGISTER_COMPONENT(CharactersDialogController);

// Defined here, where CharactersDialogAnimationController is a complete type, because the
// unique_ptr must be able to delete it.
CharactersDialogController::~CharactersDialogController() = default;

void CharactersDialogController::Describe(Fields<CharactersDialogController>& fields)
{
    fields.Required("continueIndicator", &CharactersDialogController::_continueIndicator);
    fields.Required("characterSpeech", &CharactersDialogController::_characterSpeech);
    fields.Required("speakerLeftNamePanel", &CharactersDialogController::_speakerLeftNamePanel);
    fields.Required("speakerLeftName", &CharactersDialogController::_speakerLeftName);
    fields.Required("speakerRightNamePanel", &CharactersDialogController::_speakerRightNamePanel);
    fields.Required("speakerRightName", &CharactersDialogController::_speakerRightName);
    fields.Required("leftTail", &CharactersDialogController::_leftTail);
    fields.Required("rightTail", &CharactersDialogController::_rightTail);
    fields.Required("chooseAnswerIndicator", &CharactersDialogController::_chooseAnswerIndicator);
    fields.Required("skipHoldButton", &CharactersDialogController::_skipHoldButton);
    fields.Required("skipButton", &CharactersDialogController::_skipButton);
    fields.Required("tutorialPointer", &CharactersDialogController::_tutorialPointer);
    fields.Required("participants", &CharactersDialogController::_participants);
    fields.Required("answerButtons", &CharactersDialogController::_answerButtons);
    fields.Required("answerLabels", &CharactersDialogController::_answerLabels);
}

void CharactersDialogController::OnCreated()
{
    BaseUIControllerWith::OnCreated();
    // The code below uses the indices 0 and 1 of these lists with no further check, 0 being the
    // left side or first answer.
    if (_participants.size() != 2 || _answerButtons.size() != 2 || _answerLabels.size() != 2)
        throw std::logic_error("the dialogue window needs two sides and two answers");
    _skipHoldButton->OnHoldComplete.Connect(this, &CharactersDialogController::HoldSkip);
    _skipButton->Clicked.Connect(this, &CharactersDialogController::ButtonSkip);
    HideAnswers();
}

void CharactersDialogController::HandleArguments(CharacterDialogParameters argument)
{
    // At most one of the two skip buttons is on, and disableSkipButton turns off both.
    _skipButton->GetNode().SetActive(argument.simpleSkipButton && !argument.disableSkipButton);
    // Under the film's bars their own ring skips, through this window.
    _skipHoldButton->GetNode().SetActive(!argument.simpleSkipButton && !argument.disableSkipButton &&
                                         !Hub().BlackScreenController().IsCinemaMode());
    _onSkipAction = std::move(argument.skipAction);
    _controlCharactersAnimations = argument.controlsAnimations;
    // Comes last, because it reads _controlCharactersAnimations and may close the window straight
    // away.
    OpenBranch(argument.dialogId);
}

void CharactersDialogController::OpenBranch(const std::string& dialogId)
{
    // Runs for the first branch and again for each chosen answer, so the count of phrases has to
    // start over.
    _currentPhraseIndex = 0;
    _currentBranch = Config().DialogsModel->GetDialogModelById(dialogId);
    _chooseAnswerIndicator->SetActive(false);
    if (!_currentBranch || _currentBranch->Phrases.empty()) {
        // Nothing to read would leave a window that no tap can close.
        if (_currentBranch)
            Log::Error("empty phrase {} {}", dialogId, _currentPhraseIndex);
        else
            Log::Error("the dialogue \"{}\" does not exist; its window closes", dialogId);
        // With no branch, taps do nothing and a skip reports an empty text id instead of reading a
        // phrase.
        _currentBranch = nullptr;
        CloseAndReport();
        return;
    }
    // Made anew for each branch, since it is built from the branch's own model.
    _charactersDialogAnimationController =
        _controlCharactersAnimations ? std::make_unique<CharactersDialogAnimationController>(*_currentBranch) : nullptr;
    Report("show");
    ShowPhrase(_currentBranch->Phrases.front());
}

void CharactersDialogController::ShowPhrase(const PhraseModel& phrase)
{
    Statistics().SendActionsEvent("dialog", "dialog_key", BranchId(), phrase.TextId);
    // The tutorial loops without end, so it has to be stopped here or the hand would go on tapping
    // over the new phrase.
    _forkTutorial.Kill();
    _tutorialPointer->SetActive(false);

    _participants[0]->Show(phrase.ParticipantsOnLeft);
    _participants[1]->Show(phrase.ParticipantsOnRight);
    if (_charactersDialogAnimationController)
        for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
            for (const auto& participant : *side)
                _charactersDialogAnimationController->PlayAnimation(participant.Id, !participant.IsSpeaker);

    // The left side is asked first. If it has no speaker, the right side is taken even when it has
    // none either, which is why the id is checked before a name is set.
    const bool speakerOnLeft = !_participants[0]->SpeakerId().empty();
    const std::string& speakerId = speakerOnLeft ? _participants[0]->SpeakerId() : _participants[1]->SpeakerId();
    // Where the sides meet, the speaker's is in front.
    Node& left = _participants[0]->GetNode();
    Node& right = _participants[1]->GetNode();
    (speakerOnLeft ? left : right).SetSiblingIndex(std::max(left.SiblingIndex(), right.SiblingIndex()));
    _leftTail->SetActive(speakerOnLeft);
    _speakerLeftNamePanel->SetActive(speakerOnLeft);
    _rightTail->SetActive(!speakerOnLeft);
    _speakerRightNamePanel->SetActive(!speakerOnLeft);
    // Bound to terms, so that the window follows a change of language.
    if (!speakerId.empty())
        (speakerOnLeft ? _speakerLeftName : _speakerRightName)->SetTerm(CharacterOf(speakerId));
    // The name and the tail stand under the speaker, wherever on its side it stands, rather than under a neighbour.
    if (const Node* speaker = _participants[speakerOnLeft ? 0 : 1]->SpeakerSlot()) {
        // The name may use the full width of the box, while the tail keeps its inset at both ends.
        // In a box from 0 to 1000 the tail stays between 90 and 910.
        const Rect box = _leftTail->Parent()->WorldRect();
        StandUnder(*(speakerOnLeft ? _speakerLeftNamePanel : _speakerRightNamePanel), *speaker, box.min.x, box.max.x);
        StandUnder(*(speakerOnLeft ? _leftTail : _rightTail), *speaker, box.min.x + TailInset, box.max.x - TailInset);
    }

    AnimateTextReveal(phrase.TextId);
    for (const auto& animation : phrase.WorldAnimations)
        EventAggregator::Invoke(animation);
}

void CharactersDialogController::AnimateTextReveal(std::string term)
{
    _continueIndicator->SetActive(false);
    // A term that is missing or empty gives an empty speech. Its length is 0, and so is the time
    // of its reveal.
    if (engine::Localization::Current().Has(term) && !Localized(term).empty()) {
        _characterSpeech->SetTerm(term);
    } else {
        Log::Warning("Phrase is null.");
        _characterSpeech->SetText({});
    }
    // Set to none before the reveal starts, so the whole text does not flash up first. The length
    // is read only now because it must be that of the new text, and the duration grows with it.
    _characterSpeech->SetVisibleCharacters(0);
    const int length = _characterSpeech->CharacterCount();
    const Ref<Label> speech = _characterSpeech;
    // The former reveal must end here, or two of them would set the count of visible characters on
    // the same label.
    _textTween.Kill();
    _textTween = tween::Float(this, 0, float(length), float(length) / RevealCharactersPerSecond,
                              [speech](float shown) {
                                  // The label is held by a Ref of its own and tested, as it may be
                                  // gone before the reveal ends. The cast drops the fraction, so
                                  // 3.9 shows three characters.
                                  if (speech)
                                      speech->SetVisibleCharacters(int(shown));
                              })
                     .Eased(Ease::Linear)
                     .Keep()
                     .OnComplete([this] {
                         // Not the count: the phrase stays whole should its text change, as with the language.
                         _characterSpeech->SetVisibleCharacters(engine::TextBlock::AllCharacters);
                         _continueIndicator->SetActive(true);
                         if (auto* animation = _continueIndicator->Get<engine::TweenAnimation>())
                             animation->Restart();
                         // At a fork the answers take the place of the sign to continue, since a
                         // tap on the window no longer leads anywhere.
                         if (IsCurrentPhraseLast() && IsThereAnyContinuation()) {
                             _continueIndicator->SetActive(false);
                             _chooseAnswerIndicator->SetActive(true);
                             SetAnswerBubbles();
                         }
                     });
}

bool CharactersDialogController::IsCurrentPhraseLast() const
{
    // With three phrases the last has index 2, as 3 equals 2 + 1. Without a branch this is false,
    // so OnPointerClick has to rule that case out before it moves to the next phrase.
    return _currentBranch && std::ssize(_currentBranch->Phrases) == _currentPhraseIndex + 1;
}

void CharactersDialogController::SetAnswerBubbles()
{
    Report("show_continuation");
    const auto& fork = _currentBranch->Fork;
    // Answers beyond the second are not shown, and a fork with a single one leaves the second
    // button hidden, as HideAnswers left it.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, fork.size()); ++i) {
        _answerLabels[i]->SetTerm(fork[i].AnswerTextId);
        // The buttons serve every fork of the dialogue, so an earlier answer must be off before
        // the new one is connected.
        _answerButtons[i]->Clicked.Disconnect(this);
        _answerButtons[i]->Clicked.Connect(this, [this, answer = fork[i]] { ChooseAnswer(answer); });
        _answerButtons[i]->GetNode().SetActive(true);
    }
    if (_currentBranch->ShowForkTutorial)
        ShowForkTutorial();
}

// The answer is taken by value, because HideAnswers disconnects the handler that holds it and
// OpenBranch replaces the branch it came from, while its id is still needed.
void CharactersDialogController::ChooseAnswer(DialogBranch::DialogContinuation answer)
{
    // Reported before OpenBranch changes the current branch, so the event names the branch in
    // which the answer was given.
    Statistics().SendActionsEvent("dialog", "click_continuation", BranchId(), answer.ContinuationBranchId);
    HideAnswers();
    OpenBranch(answer.ContinuationBranchId);
}

void CharactersDialogController::HideAnswers()
{
    for (const auto& button : _answerButtons) {
        button->Clicked.Disconnect(this);
        button->GetNode().SetActive(false);
    }
    _forkTutorial.Kill();
    _tutorialPointer->SetActive(false);
}

/// The hand moves to the first answer and taps it, then to the second, and again, until an answer is chosen.
void CharactersDialogController::ShowForkTutorial()
{
    Node& pointer = *_tutorialPointer;
    // Local positions are handed straight to the pointer, so the pointer and the buttons must lie
    // in the same local space.
    const Vec3 first = _answerButtons[0]->GetNode().LocalPosition();
    const Vec3 second = _answerButtons[1]->GetNode().LocalPosition();
    // Starts at the second answer, where each round also ends, so the loop repeats without a jump.
    pointer.SetLocalPosition(second);
    pointer.SetActive(true);

    // Builds a separate tap for each answer. Both halves are relative and cancel out: the scale
    // loses 0.3 and gains it back while the hand goes down 50 and up again, in 0.4 seconds
    // altogether.
    const auto tap = [&pointer] {
        return engine::Sequence(pointer)
            .Append(tween::Scale(pointer, Vec3(-PointerTapShrink, -PointerTapShrink, 0), PointerTapSeconds)
                        .Relative()
                        .Eased(Ease::InCubic))
            .Join(tween::LocalMoveY(pointer, -PointerTapDepth, PointerTapSeconds).Relative().Eased(Ease::InCubic))
            .Append(tween::Scale(pointer, Vec3(PointerTapShrink, PointerTapShrink, 0), PointerTapSeconds)
                        .Relative()
                        .Eased(Ease::InCubic))
            .Join(tween::LocalMoveY(pointer, PointerTapDepth, PointerTapSeconds).Relative().Eased(Ease::InCubic));
    };
    _forkTutorial =
        engine::Sequence(pointer)
            .Append(tween::LocalMove(pointer, first, FORK_ANIMATION_DURATION_IN_SECONDS).Eased(Ease::InCubic))
            .AppendInterval(PointerArriveSeconds)
            .Append(tap())
            .AppendInterval(PointerRestSeconds)
            .Append(tween::LocalMove(pointer, second, FORK_ANIMATION_DURATION_IN_SECONDS).Eased(Ease::InCubic))
            .AppendInterval(PointerArriveSeconds)
            .Append(tap())
            .AppendInterval(PointerRestSeconds);
    // Repeats until killed. One round takes two moves plus twice 0.2 + 0.4 + 1 seconds, which is
    // 3.2 seconds besides the moves.
    _forkTutorial.Loops(-1);
}

void CharactersDialogController::OnPointerClick(const engine::PointerEvent&)
{
    if (_closing || !_currentBranch)
        return;
    // A tap during the typing only completes it. Two phrases with no fork thus take four taps if
    // each is cut short: complete, next, complete, close. After the last phrase of a fork a tap
    // does nothing, and only an answer leads on.
    if (_textTween.IsPlaying()) {
        _textTween.Complete();
        return;
    }
    if (!IsCurrentPhraseLast()) {
        ++_currentPhraseIndex;
        ShowPhrase(CurrentPhrase());
    } else if (!IsThereAnyContinuation()) {
        CloseAndReport();
    }
}

void CharactersDialogController::CloseAndReport()
{
    // Set before the hiding starts, so that taps arriving while the window leaves cannot advance
    // the dialogue. The report itself is sent by Hide.
    _closing = true;
    Views().Hide(Window::CharactersDialog);
}

void CharactersDialogController::HoldSkip()
{
    // Killed rather than completed, since completing would bring up the indicators and perhaps the
    // answers in a window that is leaving.
    _textTween.Kill();
    Statistics().SendActionsEvent("dialog", "skip", BranchId(), _currentBranch ? CurrentPhrase().TextId : "");
    _skipHoldButton->ActiveUpdate(false);
    // Not awaited, so the skip action below does not wait for the fade or for the scenario to
    // reach its end.
    SkipUnderBlackScreen();
    if (_onSkipAction)
        _onSkipAction();
}

void CharactersDialogController::ButtonSkip()
{
    _textTween.Kill();
    Statistics().SendActionsEvent("dialog", "skip", BranchId(), _currentBranch ? CurrentPhrase().TextId : "");
    // Keeps a second tap from reporting the skip and calling its action again while the window
    // hides. Unlike HoldSkip, this path leaves the scenario's skip flag alone.
    _skipButton->SetInteractable(false);
    CloseAndReport();
    if (_onSkipAction)
        _onSkipAction();
}

/// The skip flag comes first, so that the timeline which goes on when this window has hidden skips itself. Under a
/// black screen the world jumps to the scenario's end unseen.
void CharactersDialogController::SkipScenario()
{
    HoldSkip();
}

Task<> CharactersDialogController::SkipUnderBlackScreen()
{
    ScenarioController& scenarios = Game().ScenarioController();
    scenarios.SetSkipFlag(true);
    _closing = true;
    const Task<> hiding = Views().AsyncHide(Window::CharactersDialog, true);
    // The window vanishes at once, though its hiding is still going on.
    if (auto* group = GetNode().Get<CanvasGroup>())
        group->SetAlpha(0);

    BlackScreenController& screens = Hub().BlackScreenController();
    // The world jumps only when the screen is fully black, and then the screen fades out again.
    // The callback captures nothing and looks the controllers up anew, because this window may be
    // gone by then.
    if (!screens.IsShow()) {
        screens.ActiveBlackScreen(true, {}, SkipFadeSeconds, [] {
            Game().ScenarioController().SkipScenario();
            Hub().BlackScreenController().ActiveBlackScreen(false, {}, SkipFadeSeconds, nullptr);
        });
        co_return;
    }
    // A black screen that is already up would ignore the request and never call the callback, so
    // the jump waits for the hiding instead. That screen is left for whoever raised it to take
    // down. No member is used after the wait, as the window may no longer exist.
    co_await hiding;
    Game().ScenarioController().SkipScenario();
}

Task<> CharactersDialogController::Hide()
{
    Report("hide");
    // The receiver is told before the base hides the window, and gets true after a skip as well,
    // so this value does not tell a skip from a dialogue read to its end.
    Receiver().OnWindowClosed(Window::CharactersDialog, true);
    if (_charactersDialogAnimationController)
        _charactersDialogAnimationController->ResetCharacters();
    return BaseUIControllerWith::Hide();
}

void CharactersDialogController::Report(std::string_view action) const
{
    Statistics().SendActionsEvent("dialog", action, BranchId());
}

} // namespace game
