/*
 * Declares the controller of the investigation window, which holds the model, the scene objects
 * standing for it and the state that tells how far the round has gone. Taps on areas, slots,
 * bubbles, answers and the background each have a handler here, and the ending has its own group
 * of methods. Other code sees that state through the public accessors, which hand out the live
 * objects and not copies.
 */
#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"
#include "model/minigames/investigation_model.h"

#include <map>

namespace game {
class TutorialWindow;
}

namespace game::investigation {

// Names are enough here, because the header uses these types only through references, pointers and
// Ref. A source file that calls into them has to include their headers.
class AnswerPresenter;
class CompletionPanel;
class RewardPanelPresenter;
class SlotPresenter;
class SpeechBubble;

/// The investigation: a picture with places to look at, where the host asks who did what and the player picks the
/// answers. It ends once: by the last slot's toast, which leads to the payment, or by a confirmed skip, which pays
/// nothing; whichever comes first.
class InvestigationWindowController final : public BaseUIControllerWith<std::string>,
                                            public IWindowClosedCallbackReceiver,
                                            public ITutorialWindowTarget {
public:
    enum class Stage { Playing, Ending, Leaving };

    static void Describe(Fields<InvestigationWindowController>& fields);

    Task<> Hide() override;
    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;
    Node* GetTutorialElement(std::string_view elementName) override;

    Stage CurrentStage() const { return _stage; }
    // Refers to the member itself, so a caller must not keep the reference beyond the controller's
    // life or hold iterators while the list may grow.
    const std::vector<Ref<SlotPresenter>>& Slots() const { return _slots; }
    const std::vector<Ref<Button>>& Areas() const { return _areas; }
    Button& SkipButton() const { return *_skipButton; }
    Button& Background() const { return *_background; }
    CompletionPanel& Completion() const { return *_completionPanel; }
    RewardPanelPresenter& RewardToast() const { return *_rewardPanel; }
    SpeechBubble& Bubble() const { return *_speechBubble; }

private:
    void HandleArguments(std::string id) override;
    void Update() override;
    void OnDestroyed() override;

    void SpawnArea(const InvestigationModel::AreaOfInterest& area);
    void SpawnSnapshot(const InvestigationModel::Snapshot& snapshot);
    // A next slot has to exist before it can be passed in, so a chain is built from its last slot
    // backwards. SlotPresenter accepts null where nothing follows.
    SlotPresenter& SpawnSlot(Vec2 anchor, const InvestigationModel::Slot& slot, SlotPresenter* next);
    int IndexOf(const SlotPresenter& slot) const;
    bool AnyRightAnswerPlaying() const;

    void OnAreaClicked(Button& area, SlotPresenter& slot);
    void OnSlotActivated(SlotPresenter& slot);
    void OnSlotClicked(SlotPresenter& slot, bool showWithDelay, bool checkAnimations);
    void OnBubbleClicked(SlotPresenter& slot);
    void OnBackgroundClicked();
    void OnAnswerClicked(SlotPresenter& slot, AnswerPresenter& answer);
    // The parameters match what SlotPresenter raises with both AnsweredRight and AnsweredWrong,
    // where the last argument carries the verdict.
    void OnAnswer(SlotPresenter& slot, AnswerPresenter& answer, bool isRight);
    void OnSlotCompleted(SlotPresenter& slot);
    void CollapseAll(bool force);
    void ShowSlotBubbles(bool show, bool force, bool withDelay);
    // The default callback is empty, and calling an empty std::function throws, so it has to be
    // tested before use.
    void ShowBubble(const std::string& term, InvestigationModel::Phrase::Position side,
                    std::function<void()> onShown = nullptr);
    void ShowDialog(const std::string& dialogId);
    void OnDialogHidden();

    void Skip();
    void CompleteMiniGame(bool withReward);
    Routine Finish();
    void ShowImagesSequence(std::function<void()> callback, float startDelay, float actionDelay);
    void ShowFinalReward();
    bool IsPerfect() const;
    Routine HideWithPreloader();

    Ref<Button> _background;
    Ref<Image> _backdrop;
    Ref<Button> _skipButton;
    Ref<RewardPanelPresenter> _rewardPanel;
    Ref<CompletionPanel> _completionPanel;
    Ref<SpeechBubble> _speechBubble;
    engine::Template _areaOfInterestPrefab;
    engine::Template _slotPrefab;
    Ref<Node> _areasParent;
    Ref<Node> _slotsParent;
    Ref<TutorialWindow> _tutorialPage;

    InvestigationModel _investigation;
    std::vector<Ref<Button>> _areas;
    std::vector<Ref<SlotPresenter>> _slots;
    std::vector<Ref<Image>> _snapshots;
    // Keyed by address: the map does not keep a slot alive, and iterating it does not follow the
    // order of _slots.
    std::map<const SlotPresenter*, std::vector<bool>> _slotAnswers;
    Stage _stage = Stage::Playing;
    bool _rewarded = false;
    Ref<SlotPresenter> _activatedSlot;
    engine::Sequence _finalImagesSequence;
    // Starts as true, so the window counts as having no dialog open before the first one is shown.
    bool _dialogHidden = true;
    // A list, so that more than one step can wait for a dialog to go away.
    std::vector<std::function<void()>> _dialogHiddenCallback;
    std::string _gameId;
};

} // namespace game::investigation
