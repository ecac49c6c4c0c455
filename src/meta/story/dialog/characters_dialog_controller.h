#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_event.h"
#include "gui/base_ui_controller.h"
#include "meta/story/characters_dialog_parameters.h"
#include "meta/story/screens/scenario_skip_target.h"
#include "model/story/dialogs_model.h"

#include <vector>

namespace game {

class CharactersDialogAnimationController;
class DialogParticipantsPresenter;
class HoldButton;

/// Plays one branch of a dialogue, phrase by phrase: the people on either side, the speaker's name and the bubble's
/// tail on the speaker's side, the phrase typed out letter by letter. A tap finishes the typing, or goes on to the next
/// phrase; after the last it closes the window, unless the branch ends in answers, which lead into other branches.
/// Holding the ring skips the whole scenario; the plain button of the mini-games closes the dialogue alone.
class CharactersDialogController final : public BaseUIControllerWith<CharacterDialogParameters>,
                                         public engine::IPointerClickHandler,
                                         public IScenarioSkipTarget {
public:
    static void Describe(Fields<CharactersDialogController>& fields);

    void OnPointerClick(const engine::PointerEvent& event) override;
    ~CharactersDialogController() override;
    Task<> Hide() override;

    /// What holding the skip ring does: the scenario ends under a black screen.
    void SkipScenario() override;

    /// Opens a branch at its first phrase.
    void OpenBranch(const std::string& dialogId);

private:
    static constexpr float FORK_ANIMATION_DURATION_IN_SECONDS = 1.0f;
    static constexpr float RevealCharactersPerSecond = 45;

    void OnCreated() override;
    void HandleArguments(CharacterDialogParameters argument) override;
    void ShowPhrase(const PhraseModel& phrase);
    /// Types out the text of `term`.
    void AnimateTextReveal(std::string term);
    void SetAnswerBubbles();
    void ShowForkTutorial();
    void ChooseAnswer(DialogBranch::DialogContinuation answer);
    void HideAnswers();
    void HoldSkip();
    void ButtonSkip();
    Task<> SkipUnderBlackScreen();
    void CloseAndReport();
    bool IsCurrentPhraseLast() const;
    bool IsThereAnyContinuation() const { return _currentBranch && !_currentBranch->Fork.empty(); }
    const PhraseModel& CurrentPhrase() const { return _currentBranch->Phrases[_currentPhraseIndex]; }
    std::string BranchId() const { return _currentBranch ? _currentBranch->Id : std::string(); }
    void Report(std::string_view action) const;

    Ref<Node> _continueIndicator;
    Ref<Label> _characterSpeech;
    Ref<Node> _speakerLeftNamePanel;
    Ref<Label> _speakerLeftName;
    Ref<Node> _speakerRightNamePanel;
    Ref<Label> _speakerRightName;
    Ref<Node> _leftTail;
    Ref<Node> _rightTail;
    Ref<Node> _chooseAnswerIndicator;
    Ref<HoldButton> _skipHoldButton;
    Ref<Button> _skipButton;
    Ref<Node> _tutorialPointer;
    /// The left side, then the right.
    std::vector<Ref<DialogParticipantsPresenter>> _participants;
    /// Up to two answers; each button has its label.
    std::vector<Ref<Button>> _answerButtons;
    std::vector<Ref<Label>> _answerLabels;

    std::shared_ptr<DialogBranch> _currentBranch;
    int _currentPhraseIndex = 0;
    engine::Tween _textTween;
    /// Lets the people of the dialogue act it out in the world, when they all stand there.
    std::unique_ptr<CharactersDialogAnimationController> _charactersDialogAnimationController;
    engine::Sequence _forkTutorial;
    std::function<void()> _onSkipAction;
    bool _controlCharactersAnimations = false;
    bool _closing = false;
};

} // namespace game
