/*
 * Opens holes in the dim screen, queues pointers, and turns presses and releases into callbacks
 * for whoever runs the step. The highlights that wait do so under `_waits`, then add copies of the
 * hole prototypes and store the callbacks and targets that the reports of Update read.
 * `_inputEnabled` gates those reports, and EnableInputAfter or Clear raises it again. Clear takes
 * all of this back and so belongs between two steps, while the bubble and the booster card have
 * hide calls of their own.
 */
#include "meta/story/tutorial/overlay/tutorial_view_controller.h"

#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "gamefield/view/hud/booster_hint_presenter.h"
#include "meta/story/tutorial/tutorial_world_helper.h"
#include "world/constructions/building.h"
#include "world/constructions/upgrade_part_component.h"

namespace game {
namespace {

constexpr float DimFadeSeconds = 0.5f;
constexpr double WorldHoleWaitSeconds = 0.2;

/// A callback may clear the overlay, and with that itself and its arguments; so all are called on copies.
template <class Callback, class... Arguments>
void CallIfSet(Callback callback, Arguments... arguments)
{
    if (callback)
        callback(arguments...);
}

} // namespace

REGISTER_COMPONENT(TutorialViewController);

void TutorialViewController::Describe(Fields<TutorialViewController>& fields)
{
    fields.Required("blackScreen", &TutorialViewController::_blackScreen);
    fields.Required("gameFieldHole", &TutorialViewController::_gameFieldHole);
    fields.Required("guiHole", &TutorialViewController::_guiHole);
    fields.Required("worldHole", &TutorialViewController::_worldHole);
    fields.Required("pointers", &TutorialViewController::_pointers);
    fields.Required("bubble", &TutorialViewController::_bubble);
    fields.Required("bubbleWithCharacter", &TutorialViewController::_bubbleWithCharacter);
    fields.Required("boosterHintPresenter", &TutorialViewController::_boosterHintPresenter);
}

void TutorialViewController::ShowBlackScreen(float alpha)
{
    // A fade still running towards another alpha would otherwise compete with the new one.
    engine::tween::Kill(_blackScreen);
    engine::tween::Fade(_blackScreen, alpha, DimFadeSeconds);
}

// Highlights.

template <class Hole>
Hole& TutorialViewController::AddCopy(const Hole& prototype)
{
    Node& copy = prototype.GetNode().Clone(GetNode());
    copy.SetActive(true);
    // Clear destroys what is listed here, so every copy must be entered.
    _holeCopies.emplace_back(copy.Require<Hole>());
    return copy.Require<Hole>();
}

Task<> TutorialViewController::ShowGuiHighlight(Ref<Node> target, StepHighlight::GuiHighlight highlight, float delay,
                                                GuiCallbacks callbacks)
{
    // Queued before the delay, so that ShowPointers can find it however long the hole takes.
    // Priority 1 puts it ahead of world highlights, which use 0.
    if (target)
        _pointers->ConfigHighlight(*target, highlight, 1);
    else
        Log::Error("GUI tutorial highlight target is null");

    if (target && !highlight.suppress)
        co_await _waits.Guard(Delay(delay));

    // The element's window may have closed during the wait.
    if (target && !highlight.suppress) {
        // Targets add up over several highlights, while the callbacks of the latest one replace
        // those before. Until this point no touch reaches them.
        if (highlight.interactable)
            _guiTargets.push_back(target);
        _guiCallbacks = std::move(callbacks);
        AddCopy(*_guiHole).Build(*target, highlight);
    }
    // Reached without a target and for a suppressed highlight too, or the overlay would stay deaf
    // after DisableInput.
    EnableInputAfter(highlight);
}

void TutorialViewController::ShowGuiHightlights(const std::vector<GuiTutorHighlight>& elements, HighlightShape shape,
                                                Vec2 commonOffset)
{
    // buildGUIHighlights centres on the first element, so an empty list must not get there.
    if (shape == HighlightShape::none && !elements.empty())
        AddCopy(*_guiHole).buildGUIHighlights(elements, commonOffset);
}

Task<> TutorialViewController::ShowWorldHighlight(Ref<Node> target, bool needClone,
                                                  StepHighlight::WorldHighlight highlight, WorldCallback callback)
{
    if (target) {
        // On a building with an upgrade part the pointers aim at that part, not at the whole
        // object.
        const auto* part = target->GetInChildren<UpgradePartComponent>();
        _pointers->ConfigHighlight(part ? part->GetNode() : *target, highlight, 0);
    }

    if (target && !highlight.suppress) {
        co_await _waits.Guard(Delay(WorldHoleWaitSeconds));
        // All parts go off first and then the target's active one comes back on. The other way
        // round would switch that one off too.
        TutorialWorldHelper::EnablePartsColliders(false);
        if (auto* building = target->Get<Building>())
            building->SetActivePartColliders(true);
        _worldCallback = std::move(callback);
        _worldTarget = target;
        AddCopy(*_worldHole).Build(*target, highlight, needClone);
    }
    EnableInputAfter(highlight);
}

void TutorialViewController::ShowGeometryHighlight(const StepHighlight::GeometryHighlight& highlight)
{
    _pointers->ConfigHighlight(highlight.position, highlight, 0);
    EnableInputAfter(highlight);
}

void TutorialViewController::ShowGamefieldHightlight(const GameFieldGeometricUtil& geometry,
                                                     const std::vector<int>& indexes, float scale, Vec2 offset)
{
    // The board's hole is used itself and not copied, which is why Clear empties it instead of
    // destroying it.
    _gameFieldHole->buildGamefieldHightlights(geometry, indexes, scale, offset);
}

Task<> TutorialViewController::ShowPointers(float delay)
{
    co_await _waits.Guard(Delay(delay));
    _pointers->ShowQueued();
}

void TutorialViewController::Clear()
{
    // Comes first, so that no highlight still waiting opens a hole after the clearing.
    _waits.Cancel();
    _pointers->Clear();
    TutorialWorldHelper::EnablePartsColliders(true);

    _gameFieldHole->Clear();
    // The list is emptied before the nodes go, so it holds no reference to a destroyed hole.
    for (const Ref<TutorialBaseHole>& hole : std::exchange(_holeCopies, {}))
        hole->DestroyNode();

    _softCallback = nullptr;
    _guiCallbacks = {};
    _guiTargets.clear();
    _worldCallback = nullptr;
    _worldTarget = nullptr;
    // A step that wants the overlay deaf must therefore call DisableInput after Clear, not before.
    _inputEnabled = true;
}

// The bubble and the card.

void TutorialViewController::ShowBubble(const TutorialBubble& bubble)
{
    (bubble.personage.empty() ? _bubble : _bubbleWithCharacter)->ShowBubble(bubble);
}

void TutorialViewController::HideBubble()
{
    // Either may be up, as ShowBubble chooses by whether there is a personage.
    _bubble->HideBubble();
    _bubbleWithCharacter->HideBubble();
}

void TutorialViewController::ShowBoosterHint(GamefieldBoosterType type)
{
    _boosterHintPresenter->ShowHintForBooster(type);
}

void TutorialViewController::BoosterHide()
{
    _boosterHintPresenter->HideHint();
}

void TutorialViewController::HideBoosterHint()
{
    // Clear leaves the card alone, so it is hidden separately.
    Clear();
    BoosterHide();
}

// Touches.

void TutorialViewController::EnableInputAfter(const StepHighlight& highlight, double seconds)
{
    // The wait is not awaited here; it runs on its own until it ends or Clear cancels it.
    if (highlight.enableInputAfterAnim)
        EnableInput(seconds);
}

Task<> TutorialViewController::EnableInput(double afterSeconds)
{
    co_await _waits.Guard(Delay(afterSeconds));
    _inputEnabled = true;
}

TutorialTargets TutorialViewController::HandedOnTargets() const
{
    // Without a click callback, as in a step in the world, nothing is handed on.
    const bool reports = IsLive() && _inputEnabled && _guiCallbacks.click;
    return reports ? _guiTargets : TutorialTargets();
}

void TutorialViewController::Update()
{
    if (!_inputEnabled)
        return;

    const engine::Input& input = engine::Input::Current();
    // A lambda, so that the raycast is made only in frames with a press or a release.
    const auto hits = [&] { return engine::EventSystem::Current().Raycast(input.PointerPosition()); };
    // An interrupted release is still reported, so `up` gets its call, but with no hits, so
    // nothing counts as clicked.
    if (input.WasPressed(engine::MouseButton::Left))
        ReportPress(hits());
    else if (input.WasReleased(engine::MouseButton::Left))
        ReportRelease(input.WasInterrupted() ? TutorialHits() : hits());
}

void TutorialViewController::ReportPress(const TutorialHits& hits)
{
    // With a click callback the soft one waits for the release. Otherwise a world callback takes
    // the press and the soft one is not called, even if the world callback does nothing.
    if (!_guiCallbacks.click && _worldCallback)
        CallIfSet(_worldCallback, _worldTarget.Get(), TutorialWorldHelper::GetConstructionUnderClick());
    else if (!_guiCallbacks.click)
        CallIfSet(_softCallback);
    CallIfSet(_guiCallbacks.down, _guiTargets, hits);
}

void TutorialViewController::ReportRelease(const TutorialHits& hits)
{
    CallIfSet(_guiCallbacks.click, _guiTargets, hits);
    // A click that has ended the step has cleared these, so the same tap never ends the next step too.
    if (_guiCallbacks.click)
        CallIfSet(_softCallback);
    // If the click or the soft callback has cleared the overlay, `up` is empty by now and is
    // skipped.
    CallIfSet(_guiCallbacks.up, _guiTargets, hits);
}

} // namespace game
