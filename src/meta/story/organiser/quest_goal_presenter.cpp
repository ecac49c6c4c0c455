/*
 * Fills in one quest item of the organiser and carries a tap on its button through to the paid
 * quest. Clone makes the copy, and Init gives it the quest that its readiness and payment depend
 * on. OnCompleteBtn either turns the player to another window or a world restart, or starts the
 * coroutine Complete. That one shows the stars as spent, waits for the flight built by
 * AnimateQuestButton, and only then has QuestController spend the stars and complete the quest for
 * real.
 */
#include "meta/story/organiser/quest_goal_presenter.h"

#include "core/number_format.h"
#include "core/resources/resource_manager.h"

#include "core/game_controller.h"
#include "core/hub.h"
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/hud/resort_level_panel_controller.h"
#include "meta/story/organiser/quests_wrapper_presenter.h"
#include "meta/story/quest_controller.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "services/updates/expansion_controller.h"
#include "world/scene/assets_controller.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float FadeSeconds = 0.3f;
constexpr Vec3 EntrancePunch{0.2f, 0.2f, 0.2f};
constexpr float StarJumpHeight = 80;
constexpr float StarJumpSeconds = 0.66f;
constexpr float ButtonPunchSeconds = 0.2f;
constexpr float ButtonFadeSeconds = 0.1f;
constexpr float ButtonShrunk = 0.9f;
constexpr float PriceRise = 40;
constexpr float PriceRiseSeconds = 0.49f;

// The shown spend and its release in Complete must name the same kind, so both take it from here.
constexpr auto Spend = UserStarsData::SPEND_DELAY_TYPE::quest;

/// A button whose quest cannot be paid yet is dimmed: still there to tap, for the way to more stars.
constexpr float WaitingButtonAlpha = 0.55f;
/// The star of a button that can be paid swells and shrinks gently, over and over.
constexpr float BeckonScale = 1.18f;
// One leg of the loop: 0.6 s up to 1.18 and 0.6 s back, so a full beat takes 1.2 s.
constexpr float BeckonSeconds = 0.6f;

/// Whether the world was built without a pack that an active quest needs.
bool WorldNeedsRestart()
{
    const auto* world = Views().GetSceneController<WorldController>();
    return world && world->ExpansionAssetController().NeedRestart();
}

} // namespace

REGISTER_COMPONENT(QuestGoalPresenter);

void QuestGoalPresenter::Describe(Fields<QuestGoalPresenter>& fields)
{
    fields.Required("questIcon", &QuestGoalPresenter::_questIcon);
    fields.Required("questCompleteImage", &QuestGoalPresenter::_questCompleteImage);
    fields.Required("starIcon", &QuestGoalPresenter::_starIcon);
    fields.Required("description", &QuestGoalPresenter::_description);
    fields.Required("price", &QuestGoalPresenter::_price);
    fields.Required("completeButton", &QuestGoalPresenter::_completeButton);
    fields.Required("completeButtonStarIcon", &QuestGoalPresenter::_completeButtonStarIcon);
    fields.Required("completeButtonTitle", &QuestGoalPresenter::_completeButtonTitle);
    fields.Required("completeButtonPrice", &QuestGoalPresenter::_completeButtonPrice);
    fields.Required("canvasGroup", &QuestGoalPresenter::_canvasGroup);
    fields.Required("questButtonCanvasGroup", &QuestGoalPresenter::_questButtonCanvasGroup);
}

QuestGoalPresenter& QuestGoalPresenter::Clone(Node& parent, std::shared_ptr<QuestItemModel> quest,
                                              const DayGoal& dayGoal) const
{
    Node& copy = GetNode().Clone(parent);
    copy.SetActive(true);
    auto& item = copy.Require<QuestGoalPresenter>();
    item.Init(std::move(quest), dayGoal);
    return item;
}

void QuestGoalPresenter::Init(std::shared_ptr<QuestItemModel> quest, const DayGoal& dayGoal)
{
    _quest = std::move(quest);
    _dayGoal = &dayGoal;
    _description->SetTerm(_quest->id);
    _description->SetColor(GoalColours::Of(dayGoal.GoalType).font);

    _completeButton->GetNode().SetActive(true);
    _questCompleteImage->SetActive(false);
    _starIcon->SetActive(false);
    _price->GetNode().SetActive(false);
    ShowAmount(*_price, _quest->cost, "<sprite=0> -");
    GetNode().SetActive(true);

    _questIcon->SetSprite(Resources().GetSpriteByName(_quest->iconId));
    _questIcon->SetNativeSize();

    _completeButtonTitle->SetTerm("OrganizerWindow_Button_Complete", _quest->cost);
    ShowAmount(*_completeButtonPrice, _quest->cost);

    // Clearing first leaves a single handler however often Init runs.
    _completeButton->Clicked.Clear();
    _completeButton->Clicked.Connect(this, &QuestGoalPresenter::OnCompleteBtn);
    ShowReadiness();
}

void QuestGoalPresenter::ShowReadiness()
{
    // Only the stars decide here. A quest that still needs an expansion pack looks payable too,
    // and OnCompleteBtn deals with that on the tap.
    const bool payable = Game().QuestController().CanBeCompleted(_quest->id);
    _questButtonCanvasGroup->SetAlpha(payable ? 1 : WaitingButtonAlpha);
    if (payable)
        Beckon();
}

void QuestGoalPresenter::Beckon()
{
    // An endless tween has to be killed before a new one starts. The reset to 1 makes the swing
    // run between 1 and 1.18, not from wherever the star was stopped.
    _beckoning.Kill();
    _completeButtonStarIcon->SetLocalScale(1);
    _beckoning = tween::Scale(*_completeButtonStarIcon, BeckonScale, BeckonSeconds)
                     .Eased(engine::Ease::InOutSine)
                     .Loops(engine::Tween::Forever, engine::LoopKind::Yoyo);
}

// Hides the parts at once and returns the steps that bring them back in turn: 0.3 s for the item,
// 0.3 s for the text, 0.5 s for the button, 0.3 s for the title and 0.3 s for the star, 1.7 s in
// all. The item's group is hidden by SetupNewQuests before the call.
engine::Sequence QuestGoalPresenter::ShowAnimation()
{
    Node& button = _completeButton->GetNode();
    // Read before the kill, which ends the loop. The entrance drives the same star scale, so the
    // two must not overlap; the last callback resumes the loop only if it was running.
    const bool beckons = _beckoning.IsPlaying();
    _beckoning.Kill();
    _description->SetColor(_description->GetColor().WithAlpha(0));
    button.SetLocalScale(Vec3(0, 1, 0));
    _completeButtonTitle->SetColor(_completeButtonTitle->GetColor().WithAlpha(0));
    _completeButtonStarIcon->SetLocalScale(0);

    return engine::Sequence(this)
        .Append(tween::Fade(_canvasGroup, 1, FadeSeconds))
        .Append(tween::Fade(_description, 1, FadeSeconds))
        .Append(tween::Scale(button, Vec3(1), 0))
        .Append(tween::PunchScale(button, EntrancePunch, 0.5f, {.vibrato = 1, .elasticity = 1}))
        .Append(tween::Fade(_completeButtonTitle, 1, FadeSeconds))
        .Append(tween::Scale(*_completeButtonStarIcon, 1, 0))
        .Append(tween::PunchScale(*_completeButtonStarIcon, EntrancePunch, 0.3f, {.vibrato = 10, .elasticity = 1}))
        .AppendCallback([this, beckons] {
            if (beckons)
                Beckon();
        });
}

float QuestGoalPresenter::GetHeight() const
{
    return GetNode().Size().y;
}

Node* QuestGoalPresenter::GetTutorialElement() const
{
    return &_completeButton->GetNode();
}

// The callback comes before the checks, so it is heard even when the tap ends in another window.
// Stars, expansion and world restart are checked in that order, and the first obstacle ends the
// tap with nothing spent.
void QuestGoalPresenter::OnCompleteBtn()
{
    if (OnQuestComplete)
        OnQuestComplete();

    if (!User().stars.Enough(_quest->cost)) {
        Views().Hide(Window::Organiser);
        Views().Show(Window::MoreStar);
        return;
    }
    // A quest without an expansion id, or a player state without expansion data, passes this
    // check.
    if (!_quest->expansionId.empty() && User().expansionsData &&
        !User().expansionsData->LoadedCheck(_quest->expansionId)) {
        Views().Hide(Window::Organiser);
        Views().Show(Window::AssetsLoader);
        return;
    }
    if (WorldNeedsRestart()) {
        Views().Hide(Window::Organiser);
        Hub().ExpansionController().RestartWorld(_quest->id);
        return;
    }

    // The flight lasts more than a second, and another tap during it would start a second payment.
    _completeButton->Clicked.Clear();
    Complete(*this, _quest);
}

// Static, so nothing after the wait goes through a `this` that may be gone; `item` has to be
// tested again there.
Task<> QuestGoalPresenter::Complete(Ref<QuestGoalPresenter> item, std::shared_ptr<QuestItemModel> quest)
{
    // The quest and its price are held here, not by the item: closing the window mid-flight still releases the shown
    // spend and completes the quest.
    const Ref<Node> star = item->_starIcon;
    User().stars.FakeSpend(quest->cost, Spend);
    co_await item->AnimateQuestButton();
    if (star && !item)
        star->Destroy(); // It flew under the canvas, away from the item that is gone.
    Views().Hide(Window::Organiser);
    // The shown spend ends before TryCompleteQuest makes the real one, so the two never overlap.
    User().stars.ReleaseFake(quest->cost, Spend);
    Game().QuestController().TryCompleteQuest(quest->id, true);
}

// The star lands at 0.66 s, the button's punch ends at 0.86 s, the button has faded and shrunk by
// 0.96 s, and the price has risen by 40 and vanished at 1.45 s.
engine::Sequence QuestGoalPresenter::AnimateQuestButton()
{
    Node& star = *_starIcon;
    Node& button = _completeButton->GetNode();
    Node& price = _price->GetNode();
    // Without that panel the star takes off from its own place in the item.
    if (auto* stars = Views().Get<ResortLevelPanelController>(UiPanel::ResortLevelPanel))
        star.SetPosition(stars->StarIcon().GetNode().Position());
    // Under the main canvas the star can fly outside the item; keeping its world transform stops
    // it from jumping as the parent changes. The last callback brings it home.
    star.SetParent(Views().MainCanvas().GetNode(), engine::Keep::World);
    star.SetActive(true);
    price.SetActive(true);
    const Ref<Node> starRef(star);
    const Ref<Node> home(GetNode());

    return engine::Sequence(this)
        .Append(tween::Fade(star.Require<Image>(), 1, 0))
        .Join(tween::Jump(star, button.Position(), StarJumpHeight, StarJumpSeconds))
        .Append(tween::Fade(star.Require<Image>(), 0, 0))
        .Join(tween::Fade(_price, 0, 0))
        .Append(tween::PunchScale(button, PUNCH_SCALE, ButtonPunchSeconds, {.vibrato = 1, .elasticity = 1}))
        .Append(tween::Fade(_questButtonCanvasGroup, 0, ButtonFadeSeconds))
        .Join(tween::Scale(button, ButtonShrunk, ButtonFadeSeconds))
        .Append(tween::Fade(_price, 1, 0))
        .Append(tween::LocalMoveY(price, price.LocalPosition().y + PriceRise, PriceRiseSeconds))
        .Join(tween::Fade(_price, 0, PriceRiseSeconds))
        .AppendCallback([starRef, home] {
            if (starRef && home)
                starRef->SetParent(*home, engine::Keep::World);
        });
}

} // namespace game
