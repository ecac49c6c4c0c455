#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/minigames/investigation_model.h"

namespace engine {
struct Sprite;
}

namespace game::investigation {

/// One answer icon of a slot: chosen with a tap, then judged right or wrong.
class AnswerPresenter final : public Component {
public:
    static void Describe(Fields<AnswerPresenter>& fields);

    void Init(const InvestigationModel::SlotAnswer& answer);

    Signal<AnswerPresenter&> Clicked;

    const InvestigationModel::Phrase& Phrase() const { return _phrase; }
    std::shared_ptr<const engine::Sprite> Sprite() const;
    bool Selected() const;
    bool IsClickable() const { return _clickable; }
    void SetSelected(bool selected);

    void SetUnClickable() { _clickable = false; }
    void SetRight();
    void SetWrong();
    /// The glow that swells behind a right answer; it turns as it shows.
    engine::Sequence CompleteAnimation();
    engine::Tween MoveTo(Vec3 position, float seconds, float delaySeconds);

private:
    void OnPointerDown();

    InvestigationModel::Phrase _phrase;
    bool _clickable = true;
    Ref<Image> _icon;
    Ref<Image> _rightWrongIcon;
    std::string _rightSprite = "icon_tick";
    std::string _wrongSprite = "icon_cross";
    Ref<Node> _outLine;
    Ref<Node> _glowAnimation;
    Ref<Button> _button;
};

/// One question of an investigation: a marker on the picture, a bubble that hints at it, and a panel of answers with a
/// done button. It counts the tries and plays the right answer onto its marker.
class SlotPresenter final : public Component {
public:
    static void Describe(Fields<SlotPresenter>& fields);

    static SlotPresenter& Clone(const engine::Template& prefab, Node& parent, Vec2 position,
                                const InvestigationModel::Slot& slot, SlotPresenter* nextSlot);
    void Init(const InvestigationModel::Slot& slot, SlotPresenter* nextSlot);

    Signal<SlotPresenter&> Completed;
    Signal<SlotPresenter&> Activated;
    Signal<SlotPresenter&> Clicked;
    Signal<SlotPresenter&, AnswerPresenter&, bool> AnsweredRight;
    Signal<SlotPresenter&, AnswerPresenter&, bool> AnsweredWrong;
    Signal<SlotPresenter&, AnswerPresenter&> AnswerClicked;
    Signal<SlotPresenter&> TextBubbleClicked;

    bool IsCompleted = false;
    int Attempts = -1;
    bool CompleteAnimationInProcess = false;
    std::shared_ptr<const engine::Sprite> AnswerSprite;
    bool Active = false;
    bool Founded = false;
    Ref<Button> AreaButton;

    /// What the slot pays for its tries; none before the first.
    std::optional<MoneyRewardItem> Reward() const;
    Node& AnswersBubble() const { return *_variantsPanel; }
    Node& DescriptionBubble() const { return *_textDescription; }
    Node& SlotButton() const;
    const std::string& DialogId() const { return _slot.StartDialogId; }
    const InvestigationModel::Phrase& Phrase() const { return _slot.Phrase; }
    const std::vector<Ref<AnswerPresenter>>& Answers() const { return _answerPresenters; }
    Button& CompleteButton() const { return *_doneButton; }
    bool AnyTweenInProcess() const;
    /// The answer's place in the configuration's list.
    int IndexOf(const AnswerPresenter& answer) const;

    void SetActive();
    void SetFounded(bool founded);
    void Expand(bool withDelay);
    void Collapse(bool force);
    void EnableTextBubble(bool enabled, bool force, bool withDelay);
    /// The game has ended: a right answer still in flight neither finds the next slot nor reports its completion.
    void Finish() { _finished = true; }

private:
    void Select(AnswerPresenter& answer);
    void Confirm();
    void CheckVariant(AnswerPresenter& answer);
    void SetAnswersBubblePosition();
    void SetupDescriptionBubble();

    Ref<Button> _slotButton;
    Ref<Node> _variantsPanel;
    Ref<Node> _variantsPanelTail;
    Ref<Node> _textDescription;
    Ref<Label> _textDescriptionValue;
    Ref<Button> _textBubbleButton;
    Ref<Node> _textTail;
    engine::Template _answerPrefab;
    Ref<Button> _doneButton;
    float _tweenTime = 0.3f;

    Ref<SlotPresenter> _nextSlot;
    InvestigationModel::Slot _slot;
    std::vector<Ref<AnswerPresenter>> _answerPresenters;
    Ref<AnswerPresenter> _currentSelectedAnswer;
    engine::Tween _textDescriptionTween;
    engine::Tween _variantsPanelTween;
    bool _finished = false;
};

} // namespace game::investigation
