#include "gamefield/view/hud/boosters_panel_controller.h"

#include "core/game_controller.h"
#include "core/hub.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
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
    return IsEndlessNow(StockOf(type).EndlessTimer) ||
           (GameFieldComponentController::Current().HasTutorialForBooster(type) && !WasUsedForFree(type));
}

void BookUse(GamefieldBoosterType type)
{
    GameFieldUserBoosterData& stock = StockOf(type);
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
    _boosterHintPresenter->HideHint();
    SetBoosters();
}

void BoostersPanelController::Update()
{
    if (engine::Input::Current().WasPressed(engine::MouseButton::Left))
        _notAvailableBubble->Hide();
}

void BoostersPanelController::SetBoosters()
{
    _notAvailableBubble->Hide(true);
    for (const auto& [type, presenter] : _boosters) {
        const GameFieldUserBoosterData& stock = StockOf(type);
        presenter->SetAvailable(IsUnlocked(ModelOf(type)));
        if (IsBoosterUsedInTutorial(type) && !WasUsedForFree(type)) {
            presenter->SetAmount(BoosterPresenter::Free);
        } else {
            presenter->SetAmount(stock.Value());
            if (IsBoosterInfinite(type))
                presenter->SetInfiniteTimer(stock.EndlessTimer);
        }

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
    if (_activatedBooster != GamefieldBoosterType::NONE)
        return;

    Node& bubble = _notAvailableBubble->GetNode();
    bubble.SetPosition({bubble.Position().x, GetBoosterButtonCoords(type).y, bubble.Position().z});
    ScriptLocalization::StartMatch3LevelWindow_OpenSince.Bind(_notAvailableBubble->Text(),
                                                              ModelOf(type).match3LevelToUnlock);
    _notAvailableBubble->Show();
}

void BoostersPanelController::Arm(GamefieldBoosterType type)
{
    const auto onUsed = std::bind_front(&UseBoosterCallback, Ref(this));
    if (!GameFieldComponentController::Current().ActivateBooster(type, GetButton(type), onUsed, [] {}))
        return;

    // Only the bar goes on listening, for the tap that disarms.
    Views().SetInputEnabled(false);
    SetInputEnabled(true);
    _activatedBooster = type;
}

void BoostersPanelController::Disarm()
{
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
    if (success)
        panel->_boosters.at(type)->SetAmount(StockOf(type).Value());
    panel->_activatedBooster = GamefieldBoosterType::NONE;
}

} // namespace game
