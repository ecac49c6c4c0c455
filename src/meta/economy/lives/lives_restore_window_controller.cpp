/*
 * Offers lives for coins or for a video, or tells the player that none are needed. OnCreated picks
 * one of three modes, and Update then refreshes only the times. Both offers end alike: the lives
 * are added and saved, a heart flies to the lives panel, and Leave closes the window. A purchase
 * that fails leads to the bank, which is given a callback that brings this window back.
 */
#include "meta/economy/lives/lives_restore_window_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "core/time_utility.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/script_localization.h"
#include "gui/view_manager.h"
#include "meta/economy/bank/bank_open_parameters.h"
#include "meta/economy/hud/lives_panel_controller.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "services/commerce/advertising_controller.h"
#include "services/commerce/purchase_controller.h"
#include "services/statistics/statistic_controller.h"
#include "world/atmosphere/particle_system_controller.h"

namespace game {
namespace {

constexpr float EffectSeconds = 1;

void Report(std::string_view action)
{
    Statistics().SendActionsEvent("buy_lifes", action);
}

// Sends the views left for today, not those used: a limit of 5 with 2 watched is sent as 3.
void ReportVideo(std::string_view action)
{
    const int limit = Config().ADConfig.MaxWatchingInDay;
    const ADState& watched = User().adState;
    Statistics().SendActionsEvent("video", action, limit - watched.AdWatchedCount,
                                  limit - watched.StartMatch3AdWatchedCount, "lives");
}

std::string TimeOnItsOwnLine(std::int64_t milliseconds)
{
    return "\n" + TimeUtility::FormatMillisecondsToDaysOrHours(milliseconds);
}

// The countdown to the next life is cleared when the lives stand at the maximum, as after 4 + 1 of
// 5. That happens before the save, so both reach the disk together.
void AddLivesAndSave(int count)
{
    LifeData& life = User().life;
    life.Add(count);
    if (life.Value == Config().Balance.MaxLives)
        life.LastSpentLifeTimer = 0;
    Game().UserController().SaveUserData();
}

/// Sends a heart from a point of the world to the lives panel.
void ActivateParticle(Vec3 from)
{
    // The cast to a reference throws if the view is of another type, so the panel is valid from
    // here on. The Ref is for the later callback.
    const Ref<LivesPanelController> panel = dynamic_cast<LivesPanelController&>(Views().Show(UiPanel::LivesPanel));
    // Runs when the heart arrives. The panel may be gone by then, hence the check.
    const auto arrive = [panel] {
        if (!panel)
            return;
        panel->Animation();
        Hub().Get<ParticleSystemController>().Play(panel->Heart().Position(), EffectSeconds,
                                                   ParticleSystemType::Life_Target_IntFX, ParticleMovementType::Stay);
    };
    // Play may return no effect. The effect is hung under the heart so that it moves along with
    // the panel, and keeping its world placement stops it from jumping.
    if (Node* effect = Hub().Get<ParticleSystemController>().Play(
            from, EffectSeconds, ParticleSystemType::Life_Trail_IntFX, ParticleMovementType::Move, panel->Heart(),
            arrive, SpriteForParticleType::HeartSpriteForParticle))
        effect->SetParent(panel->Heart(), engine::Keep::World);
}

// In a match-3 level the player goes back to the failed level's window; in other scenes the window
// just closes.
void Leave()
{
    Views().Hide(Window::LivesRestore);
    if (Views().CurrentScene() == Scene::Match3)
        Views().Show(Window::LevelFailed);
}

void Close()
{
    Report("close");
    Leave();
}

void BankWindowCallback()
{
    Views().Show(Window::LivesRestore);
}

} // namespace

REGISTER_COMPONENT(LivesRestoreWindowController);

void LivesRestoreWindowController::Describe(Fields<LivesRestoreWindowController>& fields)
{
    fields.Required("buyButton", &LivesRestoreWindowController::_buyButton);
    fields.Required("goButton", &LivesRestoreWindowController::_goButton);
    fields.Required("adButton", &LivesRestoreWindowController::_adButton);
    fields.Required("closeButton", &LivesRestoreWindowController::_closeButton);
    fields.Required("regularButtonsParent", &LivesRestoreWindowController::_regularButtonsParent);
    fields.Required("title", &LivesRestoreWindowController::_title);
    fields.Required("infiniteModePanel", &LivesRestoreWindowController::_infiniteModePanel);
    fields.Required("infiniteText", &LivesRestoreWindowController::_infiniteText);
    fields.Required("regularModePanel", &LivesRestoreWindowController::_regularModePanel);
    fields.Required("nextLiveTimeCounter", &LivesRestoreWindowController::_nextLiveTimeCounter);
    fields.Required("priceText", &LivesRestoreWindowController::_priceText);
    fields.Required("lifesCounter", &LivesRestoreWindowController::_lifesCounter);
    fields.Required("regularDescription", &LivesRestoreWindowController::_regularDescription);
    fields.Required("maximumModePanel", &LivesRestoreWindowController::_maximumModePanel);
    fields.Required("maxLifesCounter", &LivesRestoreWindowController::_maxLifesCounter);
}

void LivesRestoreWindowController::OnCreated()
{
    _closeButton->Clicked.Connect(this, Close);
    _goButton->Clicked.Connect(this, Close);
    _buyButton->Clicked.Connect(this, &LivesRestoreWindowController::BuyButtonClickHandler);
    _adButton->Clicked.Connect(this, &LivesRestoreWindowController::ADButtonClickHandler);

    // Endless lives are tested first, since they hold whatever the number of lives is. The mode is
    // chosen only here, and does not change while the window is open.
    const LifeData& life = User().life;
    if (life.IsEndless()) {
        EnablePanel(WindowType::Infinite);
    } else if (life.Value >= Config().Balance.MaxLives) {
        EnablePanel(WindowType::Max);
        _maxLifesCounter->SetText(std::to_string(Config().Balance.MaxLives));
    } else {
        EnablePanel(WindowType::Regular);
        ShowOffers();
    }
}

Task<> LivesRestoreWindowController::Show()
{
    Report("show");
    return BaseUIController::Show();
}

Task<> LivesRestoreWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

// Switches each part on or off explicitly, so it does not depend on the template's state. The go
// button stands in for the offers in the two modes that have none.
void LivesRestoreWindowController::EnablePanel(WindowType type)
{
    const bool isRegular = type == WindowType::Regular;
    _regularModePanel->SetActive(isRegular);
    _regularButtonsParent->SetActive(isRegular);
    _infiniteModePanel->SetActive(type == WindowType::Infinite);
    _maximumModePanel->SetActive(type == WindowType::Max);
    _goButton->SetActive(!isRegular);
    _title->SetTerm(std::string(isRegular ? ScriptLocalization::LivesRestoreWindow_RestoreLives.key
                                          : ScriptLocalization::LivesRestoreWindow_MaximumLives.key));
}

void LivesRestoreWindowController::ShowOffers()
{
    _lifesCounter->SetText(std::to_string(User().life.Value));
    // The price is captured by value, because the function may be called after this method has
    // returned.
    _priceText->SetComposedText([price = Config().Balance.RestoreLivesPrice.price.Value()] {
        return ScriptLocalization::LivesRestoreWindow_button_restore() +
               fmt::format("<voffset=-0.1em><size=120%><sprite=0></size></voffset>{0}", FormatAmount(price));
    });

    // The video button and the description exclude each other: the text appears only when there is
    // no video to offer.
    const bool hasVideo = Game().AdvertisingController().AdPlacementAvailable(AdPlacementType::LivesRestore);
    _adButton->SetActive(hasVideo);
    _regularDescription->SetActive(!hasVideo);
}

void LivesRestoreWindowController::Update()
{
    const LifeData& life = User().life;
    // What is left of the endless time, in milliseconds. Zero or less means that it has run out or
    // never began.
    const std::int64_t endless = life.EndlessTimer - ServerController::GetServerTimeInMilliseconds().LocalTime;
    if (endless > 0) {
        _infiniteText->SetText(ScriptLocalization::LivesRestoreWindow_InfiniteLives(TimeOnItsOwnLine(endless)));
    } else if (life.Value < Config().Balance.MaxLives) {
        // Asked only below the maximum, so with full lives neither text is touched.
        const std::int64_t wait = Game().UserController().LifeController().CalcTimeForNextLife();
        _nextLiveTimeCounter->SetText(ScriptLocalization::LivesRestoreWindow_TimeToNextLive(TimeOnItsOwnLine(wait)));
    }
}

void LivesRestoreWindowController::BuyButtonClickHandler()
{
    Report("buy");

    // The price must not reach the disk without the lives.
    const auto oneSave = Game().UserController().HoldSaves();
    // A failed purchase adds no lives. The bank gets the callback that reopens this window, which
    // is then hidden.
    if (!Hub().PurchaseController().TryPurchase(Config().Balance.RestoreLivesPrice)) {
        Views().Show(Window::Bank, BankOpenParameters{BankWindowCallback, true, nullptr});
        Views().Hide(Window::LivesRestore);
        return;
    }
    // Still under the held saves: the hold lasts until the method returns, so the price and the
    // lives are written together.
    AddLivesAndSave(Config().Balance.MaxLives);
    // The button's position is read before Leave hides the window.
    ActivateParticle(_buyButton->GetNode().Position());
    Leave();
}

void LivesRestoreWindowController::ADButtonClickHandler()
{
    ReportVideo("open");
    // Taken before the ad starts and captured by value, so the callback needs neither the button
    // nor this window when it runs.
    const Vec3 from = _buyButton->GetNode().Position();
    Game().AdvertisingController().ShowAd(AdType::Rewarded, [from](BaseAdResult result) {
        // Both are needed: an ad that was not shown, or was shown without earning its reward,
        // gives no life, sends no "show" report and leaves the window open.
        if (!result.Shown || !result.WithReward)
            return;
        AddLivesAndSave(1);
        ReportVideo("show");
        ActivateParticle(from);
        Leave();
    });
}

} // namespace game
