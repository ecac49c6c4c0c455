/*
 * Runs one question on the picture, from the marker that appears to the right answer landing on
 * it. A tap on an answer travels from AnswerPresenter's Clicked to the slot's Select, and the done
 * button then has the choice judged by Confirm and CheckVariant. The slot reports each outcome as
 * an event, and a right answer also brings up the next slot. CompleteAnimationInProcess, the two
 * stored scale tweens and _finished decide which taps are dropped, so code that changes an
 * animation has to keep them in step.
 */
#include "minigames/investigation/slot_presenter.h"

#include "engine/assets/localization.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

namespace game::investigation {
namespace {

namespace tween = engine::tween;
using engine::Ease;

/// How the right answer flies onto the slot's marker, in seconds.
constexpr float FlightSeconds = 0.5f;
/// How far a hint's tail reaches into its bubble, so that the two join without a seam.
constexpr float TailInset = 20;

} // namespace

REGISTER_COMPONENT(AnswerPresenter);
REGISTER_COMPONENT(SlotPresenter);

void AnswerPresenter::Describe(Fields<AnswerPresenter>& fields)
{
    fields.Required("icon", &AnswerPresenter::_icon);
    fields.Required("rightWrongIcon", &AnswerPresenter::_rightWrongIcon);
    fields.Add("rightSprite", &AnswerPresenter::_rightSprite);
    fields.Add("wrongSprite", &AnswerPresenter::_wrongSprite);
    fields.Required("outLine", &AnswerPresenter::_outLine);
    fields.Required("glowAnimation", &AnswerPresenter::_glowAnimation);
    fields.Required("button", &AnswerPresenter::_button);
}

// The mark, outline and glow start hidden. The hidden outline also makes the answer count as not
// selected.
void AnswerPresenter::Init(const InvestigationModel::SlotAnswer& answer)
{
    _phrase = answer.Phrase;
    _icon->SetSprite(answer.IconId);
    _rightWrongIcon->GetNode().SetActive(false);
    _outLine->SetActive(false);
    _glowAnimation->SetActive(false);
    _button->Clicked.Connect(this, [this] { OnPointerDown(); });
}

std::shared_ptr<const engine::Sprite> AnswerPresenter::Sprite() const
{
    return _icon->GetSprite();
}

// Selection has no field of its own: the outline's active flag is the state, so SetRight and
// SetWrong also deselect by hiding it.
bool AnswerPresenter::Selected() const
{
    return _outLine->IsActiveSelf();
}

void AnswerPresenter::SetSelected(bool selected)
{
    _outLine->SetActive(selected);
}

// An answer already outlined raises nothing, so a repeated tap does not reach the slot or its
// listeners.
void AnswerPresenter::OnPointerDown()
{
    if (_clickable && !Selected())
        Clicked.Raise(*this);
}

void AnswerPresenter::SetRight()
{
    _rightWrongIcon->SetSprite(_rightSprite);
    _rightWrongIcon->GetNode().SetActive(true);
    _outLine->SetActive(false);
}

void AnswerPresenter::SetWrong()
{
    _rightWrongIcon->SetSprite(_wrongSprite);
    _outLine->SetActive(false);
    // The picture first fades to half over 0.3 seconds and then the mark appears. The callback
    // holds its own Ref and tests it, as the icon may be gone by then.
    tween::Fade(_icon, 0.5f, 0.3f).OnComplete([icon = _rightWrongIcon] {
        if (icon)
            icon->GetNode().SetActive(true);
    });
}

// The returned sequence lasts 1.6 seconds: 0.3 to grow, 1 to hold and 0.3 to shrink. The rotation
// runs beside it for 3 seconds and does not lengthen it, so the glow has turned about 96 of its
// 180 degrees when it vanishes. CheckVariant appends the flight to this sequence.
engine::Sequence AnswerPresenter::CompleteAnimation()
{
    _glowAnimation->SetActive(true);
    _glowAnimation->SetLocalScale(0);
    tween::Rotate(_glowAnimation, -180, 3).Relative().Eased(Ease::Linear);
    return engine::Sequence(Ref(this))
        .Append(tween::Scale(_glowAnimation, 1, 0.3f))
        .AppendInterval(1)
        .Append(tween::Scale(_glowAnimation, 0, 0.3f));
}

engine::Tween AnswerPresenter::MoveTo(Vec3 position, float seconds, float delaySeconds)
{
    const engine::Tween move = tween::Move(Ref(&GetNode()), position, seconds).Eased(Ease::InOutQuad);
    return delaySeconds > std::numeric_limits<float>::epsilon() ? move.After(delaySeconds) : move;
}

void SlotPresenter::Describe(Fields<SlotPresenter>& fields)
{
    fields.Required("slotButton", &SlotPresenter::_slotButton);
    fields.Required("variantsPanel", &SlotPresenter::_variantsPanel);
    fields.Required("variantsPanelTail", &SlotPresenter::_variantsPanelTail);
    fields.Required("textDescription", &SlotPresenter::_textDescription);
    fields.Required("textDescriptionValue", &SlotPresenter::_textDescriptionValue);
    fields.Required("textBubbleButton", &SlotPresenter::_textBubbleButton);
    fields.Required("textTail", &SlotPresenter::_textTail);
    fields.Required("answerPrefab", &SlotPresenter::_answerPrefab);
    fields.Required("doneButton", &SlotPresenter::_doneButton);
    fields.Add("tweenTime", &SlotPresenter::_tweenTime);
}

// The position is set before Init, because Init measures the answer panel against the parent's
// area to choose the side it opens on.
SlotPresenter& SlotPresenter::Clone(const engine::Template& prefab, Node& parent, Vec2 position,
                                    const InvestigationModel::Slot& slot, SlotPresenter* nextSlot)
{
    SlotPresenter& created = prefab.Instantiate<SlotPresenter>(parent);
    created.GetNode().SetAnchoredPosition(position);
    created.Init(slot, nextSlot);
    return created;
}

// The order of the last steps matters: the panel can be measured only once its answers exist, and
// the text bubble is placed relative to where that measuring leaves the panel.
void SlotPresenter::Init(const InvestigationModel::Slot& slot, SlotPresenter* nextSlot)
{
    _nextSlot = nextSlot;
    _slot = slot;
    // A key without a translation leaves the label as the prefab has it.
    if (engine::Localization::Current().Has(slot.LocalizationKey))
        _textDescriptionValue->SetTerm(slot.LocalizationKey);

    _slotButton->Clicked.Connect(this, [this] { Clicked.Raise(*this); });
    _textBubbleButton->Clicked.Connect(this, [this] { TextBubbleClicked.Raise(*this); });
    _doneButton->Clicked.Connect(this, [this] { Confirm(); });

    for (const auto& answer : slot.Answers) {
        AnswerPresenter& presenter = _answerPrefab.Instantiate<AnswerPresenter>(*_variantsPanel);
        presenter.Init(answer);
        presenter.Clicked.Connect(this, [this](AnswerPresenter& tapped) { Select(tapped); });
        _answerPresenters.emplace_back(presenter);
    }
    _doneButton->GetNode().SetAsLastSibling();
    SetAnswersBubblePosition();
    SetFounded(false);
    SetupDescriptionBubble();
}

Node& SlotPresenter::SlotButton() const
{
    return _slotButton->GetNode();
}

// CheckVariant raises Attempts by one for each judged answer, right or wrong, so a wrong try
// changes what RewardFor is asked: after 0 comes 1. Below zero there is no reward.
std::optional<MoneyRewardItem> SlotPresenter::Reward() const
{
    if (Attempts < 0)
        return std::nullopt;
    return _slot.RewardFor(Attempts);
}

// Presenters are stored in the order of the model's answers, so the result can be compared with
// RightAnswerIndex. An answer of another slot gives the size of the list, for example 4 with four
// answers.
int SlotPresenter::IndexOf(const AnswerPresenter& answer) const
{
    const auto found = std::ranges::find(_answerPresenters, &answer, [](const auto& each) { return each.Get(); });
    return static_cast<int>(found - _answerPresenters.begin());
}

// Covers only the scaling of the two bubbles. The flight of a right answer is tracked by
// CompleteAnimationInProcess.
bool SlotPresenter::AnyTweenInProcess() const
{
    return _textDescriptionTween.IsPlaying() || _variantsPanelTween.IsPlaying();
}

// The marker is shown and Founded set before the event, so listeners already see the slot as
// found.
void SlotPresenter::SetActive()
{
    SetFounded(true);
    Activated.Raise(*this);
}

void SlotPresenter::SetFounded(bool founded)
{
    _slotButton->GetNode().SetActive(founded);
    Founded = founded;
}

// Clears every outline before setting one, so at most one answer is selected. Taps during a
// bubble's scaling are dropped, not queued.
void SlotPresenter::Select(AnswerPresenter& answer)
{
    if (CompleteAnimationInProcess || AnyTweenInProcess() || _finished)
        return;
    for (const auto& each : _answerPresenters)
        each->SetSelected(false);
    answer.SetSelected(true);
    _currentSelectedAnswer = answer;
    AnswerClicked.Raise(*this, answer);
}

// Dropping the selection after the verdict means that another tap on the done button does nothing
// until an answer is picked again, so one choice costs one attempt.
void SlotPresenter::Confirm()
{
    AnswerPresenter* selected = _currentSelectedAnswer.Get();
    if (!selected || CompleteAnimationInProcess || _finished)
        return;
    CheckVariant(*selected);
    selected->SetSelected(false);
    _currentSelectedAnswer = nullptr;
}

// A wrong answer is marked and can't be picked again, while the slot stays open for another try. A
// right one locks the slot, moves under the marker and leaves the rest to the animation's
// callbacks.
void SlotPresenter::CheckVariant(AnswerPresenter& answer)
{
    ++Attempts;
    answer.SetUnClickable();
    if (IndexOf(answer) != _slot.RightAnswerIndex) {
        AnsweredWrong.Raise(*this, answer, false);
        answer.SetWrong();
        return;
    }

    // Set before anything is raised, so Select and Confirm refuse taps until the last callback
    // clears it.
    CompleteAnimationInProcess = true;
    const engine::Sequence animation = answer.CompleteAnimation();
    animation.Append(answer.MoveTo(_slotButton->GetNode().Position(), FlightSeconds, 0));
    // The others keep their places while the right one leaves the row.
    if (auto* layout = _variantsPanel->Get<engine::HorizontalLayout>())
        layout->SetEnabled(false);
    if (auto* fitter = _variantsPanel->Get<engine::SizeFitter>())
        fitter->SetEnabled(false);
    // Set before AnsweredRight is raised, so a listener that calls EnableTextBubble on this slot
    // folds the bubble instead of showing it.
    IsCompleted = true;
    AnswerSprite = answer.Sprite();
    // The answer takes the marker's place: the marker's own look goes.
    if (auto* marker = _slotButton->GetNode().Get<Image>())
        marker->SetEnabled(false);
    // This has to come before the answer is moved under the marker, or the loop would hide the
    // answer too.
    for (const auto& child : _slotButton->GetNode().Children())
        child->SetActive(false);
    // Keeping the world placement lets the flight start from where the answer stood in the row.
    // Outside the panel, it is also not shrunk when Collapse scales the panel to zero.
    answer.GetNode().SetParent(_slotButton->GetNode(), engine::Keep::World);
    AnsweredRight.Raise(*this, answer, true);

    // The glow takes 1.6 seconds and the flight 0.5, so the right mark appears after 2.1 seconds
    // and the closing callback runs after 3.1.
    animation
        .AppendCallback([answer = Ref(&answer)] {
            if (answer)
                answer->SetRight();
        })
        .AppendInterval(1)
        .AppendCallback([this] {
            // If the slot was finished during the animation, only the lock is released: no next
            // slot comes up and Completed is not raised.
            if (_finished) {
                CompleteAnimationInProcess = false;
                return;
            }
            // The next slot is found while this one still counts as animating, so it waits for the player's tap.
            if (_nextSlot)
                _nextSlot->SetActive();
            // Cleared before Completed, so listeners no longer see this slot as animating. The
            // panel folds after them, so Active is still as it was while they run.
            CompleteAnimationInProcess = false;
            Completed.Raise(*this);
            Collapse(false);
        });
}

// The layout is rebuilt first so that the row opens at its proper size, and the old tween is
// killed so that two do not drive the same scale. A delay is half the tween time, so 0.4 seconds
// would wait 0.2.
void SlotPresenter::Expand(bool withDelay)
{
    Active = true;
    engine::RebuildLayout(*_variantsPanel);
    _variantsPanelTween.Kill();
    _variantsPanelTween = tween::Scale(_variantsPanel, 1, _tweenTime).Eased(Ease::OutBack);
    if (withDelay)
        _variantsPanelTween = _variantsPanelTween.After(_tweenTime / 2);
}

// Active goes off at once, not when the panel has finished shrinking. With force the tween jumps
// to its end and is dropped, so AnyTweenInProcess does not count it.
void SlotPresenter::Collapse(bool force)
{
    _variantsPanel->SetAsFirstSibling();
    Active = false;
    _variantsPanelTween.Kill();
    _variantsPanelTween = tween::Scale(_variantsPanel, 0, _tweenTime).Eased(Ease::InBack);
    if (force) {
        _variantsPanelTween.Complete();
        _variantsPanelTween = {};
    }
}

void SlotPresenter::EnableTextBubble(bool enabled, bool force, bool withDelay)
{
    // A completed slot folds its bubble whatever is asked: enabled with IsCompleted set gives a
    // target scale of 0.
    const bool shows = enabled && !IsCompleted;
    // A bubble already where it is sent does not move, and so holds up no tap.
    if (!_textDescriptionTween.IsPlaying() && _textDescription->LocalScale().x == (shows ? 1.f : 0.f))
        return;
    // A tween still playing is replaced even when it was heading for the same scale.
    _textDescriptionTween.Kill();
    if (!shows) {
        _textDescription->SetAsFirstSibling();
        _textDescriptionTween = tween::Scale(_textDescription, 0, _tweenTime).Eased(Ease::InBack);
    } else {
        _textDescriptionTween = tween::Scale(_textDescription, 1, _tweenTime).Eased(Ease::OutBack);
        if (withDelay)
            _textDescriptionTween = _textDescriptionTween.After(_tweenTime / 2);
    }
    if (force) {
        _textDescriptionTween.Complete();
        _textDescriptionTween = {};
    }
}

void SlotPresenter::SetAnswersBubblePosition()
{
    // The panel opens above its marker; where that would leave the slots' area it opens below, or leans inwards.
    Node& panel = *_variantsPanel;
    engine::RebuildLayout(panel);
    // The panel has no extent at scale 0, so it is measured at full size and then folded again,
    // which is the state Expand opens it from.
    panel.SetLocalScale(1);
    const Rect own = panel.WorldRect();
    const Rect area = GetNode().Parent()->WorldRect();
    panel.SetLocalScale(0);

    if (own.max.y > area.max.y) {
        // Mirrors the panel to the other side of the marker: a pivot height of 0 becomes 1 and an
        // offset of 80 becomes -80. The tail is mirrored the same way and turned over by its
        // negative scale.
        const Vec2 pivot = panel.Pivot();
        panel.SetPivot({pivot.x, 1 - pivot.y});
        panel.SetAnchoredPosition({panel.AnchoredPosition().x, -panel.AnchoredPosition().y});
        const Vec2 tail = _variantsPanelTail->AnchoredPosition();
        _variantsPanelTail->SetAnchoredPosition({tail.x, -tail.y});
        _variantsPanelTail->SetLocalScale(Vec3(1, -1, 1));
    }
    // When the panel sticks out on both sides, the left edge decides and it leans right.
    const bool leansRight = own.min.x < area.min.x;
    const bool leansLeft = !leansRight && own.max.x > area.max.x;
    if (!leansRight && !leansLeft)
        return;
    // Changing the pivot and anchors would shift the tail along with the panel, so its world
    // position is kept here and restored at the end, still pointing at the marker.
    const Vec3 tailAt = _variantsPanelTail->Position();
    // With a pivot of 0.154, a panel 500 wide has 77 to the left of the pivot and 423 to the
    // right. 0.846 is the mirror image.
    panel.SetPivot({leansRight ? 0.154f : 0.846f, panel.Pivot().y});
    _variantsPanelTail->SetAnchors(Vec2(leansRight ? 0.f : 1.f, 0.5f), Vec2(leansRight ? 0.f : 1.f, 0.5f));
    _variantsPanelTail->SetPosition(tailAt);
}

// Reads the panel's anchored position, so it has to run after SetAnswersBubblePosition, which may
// have flipped it. The bubble is left folded at scale 0.
void SlotPresenter::SetupDescriptionBubble()
{
    _textDescription->SetAnchoredPosition(_variantsPanel->AnchoredPosition() + _slot.BubbleOffset);
    struct Placement {
        Vec2 anchor;
        float angle;
        Vec2 position;
    };
    // The tail sits at the middle of the chosen edge and is pushed inwards: Left anchors it at (0,
    // 0.5), turns it by -90 and moves it 20 to the right. A value outside the four sides puts it
    // unturned in the corner at (0, 0).
    const Placement placement = [&]() -> Placement {
        switch (_slot.BubbleTailPos) {
        case SlotBubblePos::Left: return {{0, 0.5f}, -90, {TailInset, 0}};
        case SlotBubblePos::Top: return {{0.5f, 1}, 180, {0, -TailInset}};
        case SlotBubblePos::Right: return {{1, 0.5f}, 90, {-TailInset, 0}};
        case SlotBubblePos::Bottom: return {{0.5f, 0}, 0, {0, TailInset}};
        }
        return {{0, 0}, 0, {0, 0}};
    }();
    _textTail->SetAnchors(placement.anchor, placement.anchor);
    _textTail->SetLocalAngle(placement.angle);
    _textTail->SetAnchoredPosition(placement.position);
    _textDescription->SetLocalScale(0);
}

} // namespace game::investigation
