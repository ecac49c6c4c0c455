/*
 * Reads tutorials from JSON and decides whether one start condition holds for the player's present
 * state. The `Describe` functions bind keys to members; start conditions and highlights are tagged
 * families, whose kinds add their own keys to the shared ones. `Check` joins the helpers for
 * stars, levels and quests with tests of scenario, unlocked visual and event, and a restriction
 * among these that is left unset lets everything through. It looks at shared fields alone, so
 * matching the kind of condition and its id or event name falls to the caller.
 */
#include "model/story/tutorial_model.h"

#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "model/state/user_data.h"

#include <algorithm>

namespace game {
namespace {

using StartCondition = TutorialModel::StartCondition;
using StepHighlight = TutorialModel::StepHighlight;

// A negative bound is switched off, while 0 is a real one: `stars` 0 asks for a player with none.
// With `minStars` 3 and `stars` -1, a player with 5 stars passes and one with 2 fails.
bool StarsFit(const StartCondition& wanted, int stars)
{
    return (wanted.minStars < 0 || stars >= wanted.minStars) && (wanted.stars < 0 || stars == wanted.stars);
}

// All four limits must hold together, and both ends of the range are included. With min 10, max
// 20, not 15 and exact -1, levels 10 and 20 pass, while 15 and 21 fail.
bool LevelFits(const StartCondition& wanted, int level)
{
    return (wanted.match3level < 0 || level == wanted.match3level) &&
           (wanted.match3levelNot < 0 || level != wanted.match3levelNot) &&
           (wanted.match3levelMin < 0 || level >= wanted.match3levelMin) &&
           (wanted.match3levelMax < 0 || level <= wanted.match3levelMax);
}

// An empty `quests` list passes, since `all_of` is true for no elements; otherwise every listed
// quest must be active at once. The three single quests are tested only when set, which also
// guards the dereference to their right.
bool QuestsFit(const StartCondition& wanted, const QuestData& quests)
{
    return std::ranges::all_of(wanted.quests, [&](const std::string& id) { return quests.IsQuestActive(id); }) &&
           (!wanted.questNotStarted || !quests.IsQuestActive(*wanted.questNotStarted)) &&
           (!wanted.questCompleted || quests.IsQuestCompleted(*wanted.questCompleted)) &&
           (!wanted.questNotCompleted || !quests.IsQuestCompleted(*wanted.questNotCompleted));
}

} // namespace

void TutorialModel::Describe(Fields<TutorialModel>& fields)
{
    fields.Add("id", &TutorialModel::id);
    fields.Add("isRepeating", &TutorialModel::isRepeating);
    fields.Add("runInScenario", &TutorialModel::runInScenario);
    fields.Add("disableWorldInput", &TutorialModel::disableWorldInput);
    fields.Add("waitInScenario", &TutorialModel::waitInScenario);
    fields.Add("steps", &TutorialModel::steps);
    fields.Add("startConditions", &TutorialModel::startConditions);
}

// `inScenario` permits a running scenario and does not demand one: with it set, the first test
// passes either way. The tests are joined by `&&`, so the first that fails ends the check.
bool TutorialModel::Check(const StartCondition& condition, const UserData& user, bool isScenarioActive,
                          bool isStartBoostersEventActive)
{
    // The level compared is the highest completed one, not the one to be played next. An
    // `activeEvent` that is set passes for "StartBoosters" alone, and only while the caller
    // reports that event as active; any other name fails.
    return (condition.inScenario || !isScenarioActive) && StarsFit(condition, user.stars.GetValue()) &&
           LevelFits(condition, user.MaxCompletedMatch3Level()) && QuestsFit(condition, user.quests) &&
           (!condition.unlockedVisual || user.userWorld.HasUnlockVisual(*condition.unlockedVisual)) &&
           (!condition.activeEvent || (condition.activeEvent == "StartBoosters" && isStartBoostersEventActive));
}

void StartCondition::Describe(Fields<StartCondition>& fields)
{
    // Names the family's tag key but binds no member to it, unlike `StepHighlight`, which keeps
    // its `type`.
    fields.Tag("type");
    fields.Add("match3levelMin", &StartCondition::match3levelMin);
    fields.Add("match3levelNot", &StartCondition::match3levelNot);
    fields.Add("match3levelMax", &StartCondition::match3levelMax);
    fields.Add("match3level", &StartCondition::match3level);
    fields.Add("activeEvent", &StartCondition::activeEvent);
    fields.Add("stars", &StartCondition::stars);
    fields.Add("minStars", &StartCondition::minStars);
    fields.Add("quests", &StartCondition::quests);
    fields.Add("questNotStarted", &StartCondition::questNotStarted);
    fields.Add("questCompleted", &StartCondition::questCompleted);
    fields.Add("questNotCompleted", &StartCondition::questNotCompleted);
    fields.Add("haveNoConstruction", &StartCondition::haveNoConstruction);
    fields.Add("unlockedVisual", &StartCondition::unlockedVisual);
    fields.Add("inScenario", &StartCondition::inScenario);
}

void StartCondition::DescribeFamily(engine::Family<StartCondition>& family)
{
    family.TagKey("type");
    // Entries without a tag are passed over; the family of scenario steps makes no such call.
    family.SkipUntagged();
    family.Add<WorldStartCondition>("world");
    family.Add<UiStartCondition>("ui");
    family.Add<QuestStartCondition>("quest");
    family.Add<CustomEventStartCondition>("custom");
    family.Add<ScenarioEndCondition>("scenarioEnd");
}

void StartCondition::UiStartCondition::Describe(Fields<UiStartCondition>& fields)
{
    fields.Add("id", &UiStartCondition::id);
    fields.Add("onClose", &UiStartCondition::onClose);
    fields.Add("isPanel", &UiStartCondition::isPanel);
    fields.Include<StartCondition>();
}

void StartCondition::QuestStartCondition::Describe(Fields<QuestStartCondition>& fields)
{
    fields.Add("id", &QuestStartCondition::id);
    fields.Include<StartCondition>();
}

void StartCondition::CustomEventStartCondition::Describe(Fields<CustomEventStartCondition>& fields)
{
    fields.Add("eventName", &CustomEventStartCondition::eventName);
    fields.Include<StartCondition>();
}

void StartCondition::ScenarioEndCondition::Describe(Fields<ScenarioEndCondition>& fields)
{
    fields.Add("id", &ScenarioEndCondition::id);
    fields.Include<StartCondition>();
}

void StepHighlight::PointerConfig::Describe(Fields<PointerConfig>& fields)
{
    fields.Add("rotation", &PointerConfig::rotation);
    fields.Add("offset", &PointerConfig::offset);
    fields.Add("pointerOffset", &PointerConfig::pointerOffset);
    fields.Add("targetPosition", &PointerConfig::targetPosition);
    fields.Add("additionalMovementDistance", &PointerConfig::additionalMovementDistance);
    fields.Add("additionalScaleFactor", &PointerConfig::additionalScaleFactor);
    fields.Add("scaleFromDefaultCameraSize", &PointerConfig::scaleFromDefaultCameraSize);
}

// The node wins when there is one, and its position is asked for at each call, so the answer
// follows a node that moves. `targetGO` has no key in `Describe`, so code has to set it; while it
// is null, the point from the data is used.
Vec3 StepHighlight::PointerConfig::GetTargetPosition() const
{
    return targetGO ? targetGO->Position() : targetPosition;
}

void StepHighlight::Describe(Fields<StepHighlight>& fields)
{
    // Also the tag by which `DescribeFamily` chooses between world and GUI highlights.
    fields.Add("type", &StepHighlight::type);
    fields.Add("shape", &StepHighlight::shape);
    fields.Add("width", &StepHighlight::width);
    fields.Add("height", &StepHighlight::height);
    fields.Add("offset", &StepHighlight::offset);
    fields.Add("expand", &StepHighlight::expand);
    fields.Add("hand", &StepHighlight::hand);
    fields.Add("arrow", &StepHighlight::arrow);
    fields.Add("suppressAnimation", &StepHighlight::suppressAnimation);
    fields.Add("suppress", &StepHighlight::suppress);
    fields.Add("bubbleLocaleId", &StepHighlight::bubbleLocaleId);
    fields.Add("bubbleCenterText", &StepHighlight::bubbleCenterText);
    fields.Add("bubbleOffset", &StepHighlight::bubbleOffset);
    fields.Add("overrideBubbleFontSize", &StepHighlight::overrideBubbleFontSize);
    fields.Add("bubbleMinHeight", &StepHighlight::bubbleMinHeight);
    fields.Add("delay", &StepHighlight::delay);
    fields.Add("enableInputAfterAnim", &StepHighlight::enableInputAfterAnim);
}

void StepHighlight::DescribeFamily(engine::Family<StepHighlight>& family)
{
    family.TagKey("type");
    family.SkipUntagged();
    family.Add<WorldHighlight>("world");
    family.Add<GuiHighlight>("gui");
}

void StepHighlight::WorldHighlight::Describe(Fields<WorldHighlight>& fields)
{
    // Both kinds have a `target` key; each binds it for itself, as the shared list has none.
    fields.Add("target", &WorldHighlight::target);
    fields.Add("character", &WorldHighlight::character);
    fields.Include<StepHighlight>();
}

void StepHighlight::GuiHighlight::Describe(Fields<GuiHighlight>& fields)
{
    fields.Add("target", &GuiHighlight::target);
    fields.Add("element", &GuiHighlight::element);
    fields.Add("makeNonTransparent", &GuiHighlight::makeNonTransparent);
    fields.Add("interactable", &GuiHighlight::interactable);
    fields.Include<StepHighlight>();
}

void TutorialStepAction::Describe(Fields<TutorialStepAction>& fields)
{
    // An ordinary field and not a family tag: one struct carries every sort of action, so there is
    // no derived type to choose.
    fields.Add("type", &TutorialStepAction::type);
    fields.Add("target", &TutorialStepAction::target);
    fields.Add("param", &TutorialStepAction::param);
}

void TutorialModel::Step::CompleteCondition::Describe(Fields<CompleteCondition>& fields)
{
    fields.Add("type", &CompleteCondition::type);
    fields.Add("target", &CompleteCondition::target);
}

void TutorialModel::Step::Describe(Fields<Step>& fields)
{
    fields.Add("completeCondition", &Step::completeCondition);
    fields.Add("action", &Step::action);
    fields.Add("dontHideDialog", &Step::dontHideDialog);
    fields.Add("dialogId", &Step::dialogId);
    fields.Add("disableGuiInput", &Step::disableGuiInput);
    fields.Add("actionAndPointers", &Step::actionAndPointers);
    fields.Add("bubbleLocaleId", &Step::bubbleLocaleId);
    fields.Add("bubblePosition", &Step::bubblePosition);
    fields.Add("highlights", &Step::highlights);
}

} // namespace game
