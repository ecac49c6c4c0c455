/*
 * Runs the bar of boosters beside the board. `SetBoosters` fills each button from the config and
 * the player's stock and connects its taps. A tap on an unlocked booster arms it, disarms it or
 * offers a purchase, and a tap on a locked one tells when it opens. `_activatedBooster` holds the
 * armed type, and while it is set the other views take no input. The stock changes only when the
 * field controller reports a successful use through `UseBoosterCallback`.
 */
#include "gamefield/view/hud/boosters_panel_controller.h"

#include "core/camera_manager.h"
#include "core/game_controller.h"
#include "core/hub.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/hud/booster_hint_presenter.h"
#include "gamefield/view/hud/booster_presenter.h"
#include "gamefield/view/hud/booster_stock.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gamefield/view/windows/boosters/booster_purchase_window_controller.h"
#include "gui/script_localization.h"
#include "gui/view_manager.h"
#include "gui/widgets/hint_presenter.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

/// Between a tip's balloon and the edge of the screen.
constexpr float TipMargin = 16;

// Expects the config to have a model for the type, as `StockOf` expects a stock in the player's
// state.
const GamefieldBoosterModel& ModelOf(GamefieldBoosterType type)
{
    return *Config().Boosters.GetGamefieldBoosterByType(type);
}

GameFieldUserBoosterData& StockOf(GamefieldBoosterType type)
{
    return *User().FindBooster(type);
}

bool WasUsedForFree(GamefieldBoosterType type)
{
    // Needs a loaded level, unlike `IsBoosterUsedInTutorial`, which answers false without one.
    return Contains(User().LevelData->UsedBoosters, type);
}

bool IsBoosterUsedInTutorial(GamefieldBoosterType type)
{
    const auto& level = User().LevelData;
    return level && level->tutorial && level->tutorial->GetBoosterTutorial() == type;
}

/// The booster that a level teaches is free once.
bool IsBoosterInfinite(GamefieldBoosterType type)
{
    // Either reason is enough. The second ends with the first use, when `BookUse` puts the type
    // into `UsedBoosters`.
    return IsEndlessNow(StockOf(type).EndlessTimer) ||
           (GameFieldComponentController::Current().HasTutorialForBooster(type) && !WasUsedForFree(type));
}

void BookUse(GamefieldBoosterType type)
{
    GameFieldUserBoosterData& stock = StockOf(type);
    // Asked at the use and not at the arming. If the endless time runs out in between, the use is
    // paid from the stock, which `SpendOne` keeps from going below zero. It also has to be asked
    // before the type is pushed, since that ends the free use of a lesson.
    if (IsBoosterInfinite(type)) {
        User().LevelData->UsedBoosters.push_back(type);
        stock.FakeAmountDispatch();
    } else {
        SpendOne(stock);
        Game().UserController().SaveUserData();
    }
    Statistics().SendBoosterUsageEvent(EnumName(type));
}

} // namespace

REGISTER_COMPONENT(BoostersPanelController);

void BoostersPanelController::Describe(Fields<BoostersPanelController>& fields)
{
    fields.Required("boosters", &BoostersPanelController::_boosters);
    fields.Required("notAvailableBubble", &BoostersPanelController::_notAvailableBubble);
    fields.Required("pinwheelTip", &BoostersPanelController::_pinwheelTip);
    fields.Required("boosterHintPresenter", &BoostersPanelController::_boosterHintPresenter);
}

Node& BoostersPanelController::GetButton(GamefieldBoosterType type) const
{
    return _boosters.at(type)->GetNode();
}

Vec3 BoostersPanelController::GetBoosterButtonCoords(GamefieldBoosterType type) const
{
    return GetButton(type).Position();
}

void BoostersPanelController::OnCreated()
{
    // The card starts hidden, whatever the template says.
    _boosterHintPresenter->HideHint();
    SetBoosters();
}

void BoostersPanelController::Update()
{
    // Looks at the raw press and not at a click on the bar, so a press anywhere takes the bubbles
    // away.
    if (engine::Input::Current().WasPressed(engine::MouseButton::Left)) {
        _notAvailableBubble->Hide();
        if (_pinwheelTip->Shown())
            _pinwheelTip->Hide();
    }
}

void BoostersPanelController::ShowPinwheelTip(Vec3 boardPoint)
{
    Node& tip = _pinwheelTip->GetNode();
    // The board and the bar may be drawn by different cameras, so the point goes from the board to
    // a screen pixel, from there to the world of the canvas, and then into the bar's own
    // coordinates.
    const Vec2 pixel = Hub().CameraManager().MainCamera().WorldToScreen(Vec2(boardPoint));
    const Node& panel = GetNode();
    const Vec2 point =
        Vec2(panel.InverseTransformPoint({panel.GetInParents<engine::Canvas>()->ScreenToWorld(pixel), 0}));
    tip.SetLocalPosition({point, 0});
    // The balloon keeps inside the screen, and its tail on the pinwheel.
    Node& balloon = *tip.Find("Balloon");
    const Rect area = panel.LocalRect();
    const float half = balloon.Size().x / 2 + TipMargin;
    // In a bar from -500 to 500 with a balloon 200 wide, `half` is 116. A tip at 450 may shift
    // between -834 and -66, so the balloon moves 66 to the left and ends 16 short of the edge. The
    // `max` keeps the bounds in order when the bar is narrower than the balloon, as `std::clamp`
    // requires.
    const float shift =
        std::clamp(0.f, area.min.x + half - point.x, std::max(area.min.x + half, area.max.x - half) - point.x);
    balloon.SetLocalPosition({shift, balloon.LocalPosition().y, 0});
    // Moves the tail back by the same distance, so it still points at the pinwheel.
    balloon.Find("Tail")->SetLocalPosition({-shift, balloon.Find("Tail")->LocalPosition().y, 0});
    _pinwheelTip->Show();
}

// Meant to run once for a bar, since each run connects the taps again.
void BoostersPanelController::SetBoosters()
{
    _notAvailableBubble->Hide(true);
    _pinwheelTip->Hide(true);
    for (const auto& [type, presenter] : _boosters) {
        const GameFieldUserBoosterData& stock = StockOf(type);
        // Goes before `SetAmount`, which draws the badge by it.
        presenter->SetAvailable(IsUnlocked(ModelOf(type)));
        // A booster being taught shows as free until it is used, whatever its stock is.
        if (IsBoosterUsedInTutorial(type) && !WasUsedForFree(type)) {
            presenter->SetAmount(BoosterPresenter::Free);
        } else {
            presenter->SetAmount(stock.Value());
            if (IsBoosterInfinite(type))
                presenter->SetInfiniteTimer(stock.EndlessTimer);
        }

        // The lock is asked at the tap and not here, so a later `SetAvailable` takes effect
        // without connecting again.
        presenter->Clicked().Connect(
            this, [this, type] { _boosters.at(type)->IsAvailable() ? OnAvailableTap(type) : OnLockedTap(type); });
    }
}

void BoostersPanelController::OnAvailableTap(GamefieldBoosterType type)
{
    _notAvailableBubble->Hide();
    if (!GameFieldComponentController::Current().CanActivateBooster(type))
        return;

    if (type == _activatedBooster) {
        // The field controller may refuse, and then the booster stays armed.
        if (GameFieldComponentController::Current().CanDeactivateBooster())
            Disarm();
    } else if (StockOf(type).Value() > 0 || IsBoosterInfinite(type)) {
        Arm(type);
    } else {
        // An armed booster has switched input off, which would leave the window deaf.
        if (_activatedBooster != GamefieldBoosterType::NONE)
            Disarm();
        Views().Show(Window::BoosterPurchase, BoosterPurchaseParameter{.BoostersVariant = type});
    }
}

void BoostersPanelController::OnLockedTap(GamefieldBoosterType type)
{
    // While a booster is armed, a tap on a locked one shows no bubble.
    if (_activatedBooster != GamefieldBoosterType::NONE)
        return;

    Node& bubble = _notAvailableBubble->GetNode();
    // Only the height follows the button; the bubble keeps its own x and z.
    bubble.SetPosition({bubble.Position().x, GetBoosterButtonCoords(type).y, bubble.Position().z});
    ScriptLocalization::StartMatch3LevelWindow_OpenSince.Bind(_notAvailableBubble->Text(),
                                                              ModelOf(type).match3LevelToUnlock);
    _notAvailableBubble->Show();
}

void BoostersPanelController::Arm(GamefieldBoosterType type)
{
    // Binds a `Ref` and not `this`, because the use may be reported after the bar is gone.
    const auto onUsed = std::bind_front(&UseBoosterCallback, Ref(this));
    // A refusal leaves input on and nothing armed.
    if (!GameFieldComponentController::Current().ActivateBooster(type, GetButton(type), onUsed, [] {}))
        return;

    // Only the bar goes on listening, for the tap that disarms.
    Views().SetInputEnabled(false);
    SetInputEnabled(true);
    _activatedBooster = type;
}

void BoostersPanelController::Disarm()
{
    // Undoes what `Arm` did: input returns to all views and the field drops the booster.
    Views().SetInputEnabled(true);
    GameFieldComponentController::Current().DeActivateBooster();
    _activatedBooster = GamefieldBoosterType::NONE;
}

/// A use is booked even if a window has sent the bar away meanwhile.
void BoostersPanelController::UseBoosterCallback(const Ref<BoostersPanelController>& panel, GamefieldBoosterType type,
                                                 bool success)
{
    if (success)
        BookUse(type);
    else
        GameFieldComponentController::Current().DeActivateBooster();

    if (!panel)
        return;
    // Shows the real stock, which also replaces the "free" badge after the one free use of a
    // lesson.
    if (success)
        panel->_boosters.at(type)->SetAmount(StockOf(type).Value());
    // Cleared after a failure too, or the next tap on this booster would count as the one that
    // disarms.
    panel->_activatedBooster = GamefieldBoosterType::NONE;
}

} // namespace game
