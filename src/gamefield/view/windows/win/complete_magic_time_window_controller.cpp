/*
 * Leads the player out of a won level in stages kept in _state: Waiting ignores taps, Ready takes
 * the first one, Continued covers the flights and the events, and Leaving means that the way home
 * has begun. The first tap starts the flights and the events' progress together. LoadWorld is then
 * reached from the ruler's CloseCallback, from ShowRuler after a treasure hunt alone, or from
 * CloseWindow when no event took part.
 */
#include "gamefield/view/windows/win/complete_magic_time_window_controller.h"

#include "core/core_application.h"
#include "core/game_controller.h"
#include "core/hub.h"
#include "core/number_format.h"
#include "core/sound/brambleford_sound_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/hud/icon_pulse.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gamefield/view/windows/way_home.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/events/icons/events_icons_panel_controller.h"
#include "meta/economy/events/ruler/ruler_event_controller.h"
#include "meta/economy/events/ruler/ruler_mt_controller.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_controller.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_mt_controller.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_mt_panel_presenter.h"
#include "meta/economy/hud/hard_currency_panel_controller.h"
#include "meta/economy/hud/resort_level_panel_controller.h"
#include "model/config/reward_items.h"
#include "model/state/user_data.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr float ReadySeconds = 0.1f;
constexpr float WinFadeSeconds = 0.25f;
constexpr float TalwynSeconds = 0.2f;
constexpr Vec2 TalwynOffScreen{-528, -542};
constexpr float StarPulseScale = 2.88f;
constexpr float TakeOffSeconds = 0.5f;
constexpr float FlightSeconds = 1;
constexpr float SettleSeconds = 0.2f;

int MoneyWon()
{
    const auto& level = User().LevelData;
    // Only the first reward counts. A missing level or win reward, an empty list or a first reward
    // of another kind gives 0.
    if (!level || !level->winReward || level->winReward->rewards.empty())
        return 0;
    const auto money = std::dynamic_pointer_cast<MoneyRewardItem>(level->winReward->rewards.front());
    return money ? money->reward.Value() : 0;
}

/// A flight that curves past `anchor`, and ends with a pulse of the counter's icon.
engine::Tween FlyInto(const Ref<Node>& icon, const Ref<Node>& flyer, const Ref<Node>& anchor, AudioClipType sound,
                      void (*release)())
{
    // The three points are fixed when the tween is built, which is before take-off, so the flyer
    // must not be moved in between.
    return tween::MoveAlong(flyer, {flyer->Position(), anchor->Position(), icon->Position()},
                            engine::PathType::CubicBezier, FlightSeconds)
        .OnComplete([=] {
            // The callback holds copies, as it runs long after FlyInto has returned. The icon may
            // be gone by then, which costs only the pulse: the release below still happens.
            if (icon)
                PulseIcon(*icon, 2, 0.1f);
            flyer->SetActive(false);
            SoundManager::Play(sound);
            release();
        });
}

void ReleaseStars()
{
    User().stars.ReleaseDelayedStars(RewardType::LEVEL_REWARD, 0);
}

void ReleaseMoney()
{
    // One coin stands for both sums: that of the level itself and the additional one that
    // ActiveParticle applies at the tap.
    User().money.ReleaseDelayedMoney(RewardType::LEVEL_REWARD, 0);
    User().money.ReleaseDelayedMoney(RewardType::ADDITIONAL_LEVEL_REWARD, 0);
}

Task<> ReplayTestLevel(float settleSeconds)
{
    GameFieldComponentController::Current().Restart();
    co_await Delay(settleSeconds);
    Hub().LoaderController().EndLoad(Scene::Match3);
    // Stops the looping win_long, which OnStarted plays as music. This has to come before the next
    // Play, since it goes by mixer type and would catch the new music too.
    SoundManager::FadeOutAndStopSoundByType(AudioMixerType::Music);
    SoundManager::Play(BramblefordSoundController::GetActualMusicClipType(),
                       {.audioMixerType = AudioMixerType::Music, .loop = true});
    SoundManager::Play(BramblefordSoundController::GetActualAmbientClipType(), {.loop = true});
}

/// Leads on from a won level. It does not need the window, which the ruler's reward may have replaced.
Task<> LoadWorld(float settleSeconds)
{
    SoundManager::FadeOutAndStopSound(AudioClipType::win);
    co_await HideBehindCurtains(Window::CompletedLevelMagicTime);

    // A test level comes first, even in a build without the meta game. The first two branches stay
    // with the match scene and end the loading themselves, after the settle time;
    // HideBehindCurtains has started it.
    if (CoreApplication::TestLevelPath()) {
        co_await ReplayTestLevel(settleSeconds);
    } else if (CoreApplication::NoMetaBuild) {
        Views().Show(Scene::NONE);
        Views().Show(Window::StartMatch3Level);
        co_await Delay(settleSeconds);
        Hub().LoaderController().EndLoad(Scene::Match3);
    } else {
        Views().Show(Scene::World);
    }
}

/// What the level did to the event of that class; nothing when that does not run, is paused, or did not count the
/// level.
template <class Controller>
auto TakeProgressOf()
{
    auto* event = Game().EventsController().GetEventController<Controller>();
    return event && !event->OnPause() ? event->TakeMTParams() : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(CompleteMagicTimeWindowController);

void CompleteMagicTimeWindowController::Describe(Fields<CompleteMagicTimeWindowController>& fields)
{
    fields.Required("currencyCountText", &CompleteMagicTimeWindowController::_currencyCountText);
    fields.Required("radialParticle", &CompleteMagicTimeWindowController::_radialParticle);
    fields.Required("marvellousTextAnim", &CompleteMagicTimeWindowController::_marvellousTextAnim);
    fields.Required("talwyn", &CompleteMagicTimeWindowController::_talwyn);
    fields.Required("target", &CompleteMagicTimeWindowController::_target);
    fields.Required("starImage", &CompleteMagicTimeWindowController::_starImage);
    fields.Required("starFlyAnchor", &CompleteMagicTimeWindowController::_starFlyAnchor);
    fields.Required("currencyImage", &CompleteMagicTimeWindowController::_currencyImage);
    fields.Required("coinFlyAnchor", &CompleteMagicTimeWindowController::_coinFlyAnchor);
    fields.Required("coinImageContainer", &CompleteMagicTimeWindowController::_coinImageContainer);
    fields.Required("tapToContinue", &CompleteMagicTimeWindowController::_tapToContinue);
}

void CompleteMagicTimeWindowController::OnStarted()
{
    ShowStar();
    // A tap within the first 0.1 seconds is dropped, because the state is still Waiting.
    engine::After(this, ReadySeconds, [this] { _state = State::Ready; });
    SoundManager::FadeOutAndStopSound(AudioClipType::win, WinFadeSeconds);
    SoundManager::Play(AudioClipType::win_long, {.audioMixerType = AudioMixerType::Music, .loop = true});

    ShowAmount(*_currencyCountText, MoneyWon());
    tween::AnchoredMove(_talwyn, _target->AnchoredPosition(), TalwynSeconds).Eased(Ease::Linear);
}

void CompleteMagicTimeWindowController::ShowStar()
{
    // Begins after 1.8 seconds and swings back and forth without end, so the handle is kept for
    // ActiveParticle to kill it.
    _startAnimation = tween::Scale(_starImage, StarPulseScale, 2)
                          .After(1.8f)
                          .Eased(Ease::Linear)
                          .Loops(engine::Tween::Forever, engine::LoopKind::Yoyo);
}

void CompleteMagicTimeWindowController::OnPointerClick(const engine::PointerEvent&)
{
    // A second tap cuts the flights short, but only when no event takes part, as CloseWindow
    // checks. Taps in Waiting and Leaving do nothing.
    if (_state == State::Ready)
        AfterTap();
    else if (_state == State::Continued)
        CloseWindow();
}

void CompleteMagicTimeWindowController::AfterTap()
{
    // Leaving Ready keeps a further tap from coming here again and applying the additional reward
    // twice.
    _state = State::Continued;
    _radialParticle->SetActive(false);
    ActiveParticle();
    // Sets _isEventsExists within the same call that starts the flights, so the value is settled
    // before OnFlightsComplete asks for it through CloseWindow.
    ShowMT();
}

void CompleteMagicTimeWindowController::ActiveParticle()
{
    // The endless pulse would otherwise fight with the flight's own tweens over the star's scale.
    _startAnimation.Kill();
    // Applied before the coin takes off, so that ReleaseMoney finds this sum when the coin lands.
    if (const auto& level = User().LevelData; level && level->additionalWinReward)
        level->additionalWinReward->Apply(User(), RewardType::ADDITIONAL_LEVEL_REWARD);

    _marvellousTextAnim->Play();
    _coinImageContainer->SetActive(false);
    _tapToContinue->SetActive(false);
    _currencyImage->SetActive(true);

    const engine::Sequence flights(this);
    FlyStar(flights);
    FlyCoin(flights);
    flights.OnComplete([this] { OnFlightsComplete(); });
}

void CompleteMagicTimeWindowController::FlyStar(const engine::Sequence& flights)
{
    Node& icon =
        dynamic_cast<ResortLevelPanelController&>(Views().Show(UiPanel::ResortLevelPanel)).StarIcon().GetNode();
    // The times count from the start of the sequence. The flight lands at 0.5 + 1 = 1.5 seconds,
    // but the spin ends at 0.5 + 1.2 = 1.7, and that is when the whole sequence completes.
    flights.Insert(0, tween::PunchScale(_starImage, Vec3(0.5f), TakeOffSeconds))
        .Insert(TakeOffSeconds, tween::Scale(_starImage, 1.f, 0.4f))
        .Insert(TakeOffSeconds, tween::Spin(_starImage, 360, 1.2f))
        .Insert(TakeOffSeconds,
                FlyInto(icon, _starImage, _starFlyAnchor, AudioClipType::star, ReleaseStars).Eased(Ease::InCirc));
}

void CompleteMagicTimeWindowController::FlyCoin(const engine::Sequence& flights)
{
    // The panel is shown first, because its icon gives the flight its end point.
    Views().Show(UiPanel::CurrencyPanel, false);
    Node& icon = Views().Get<HardCurrencyPanelController>(UiPanel::CurrencyPanel)->IconImage().GetNode();
    // The coin swells from 0.2 to 0.5 seconds, just until take-off, and shrinks back during the
    // whole flight.
    flights.Insert(0.2f, tween::Scale(_currencyImage, 1.2f, 0.3f))
        .Insert(TakeOffSeconds, tween::Scale(_currencyImage, 1.f, FlightSeconds))
        .Insert(TakeOffSeconds,
                FlyInto(icon, _currencyImage, _coinFlyAnchor, AudioClipType::gold, ReleaseMoney).Eased(Ease::InQuint));
}

void CompleteMagicTimeWindowController::OnFlightsComplete()
{
    for (const UiPanel panel :
         {UiPanel::CurrencyPanel, UiPanel::PlayButton, UiPanel::LivesPanel, UiPanel::ResortLevelPanel})
        Views().Hide(panel, true);
    // Has no effect if an event leads the way out, or if a tap has already done so.
    CloseWindow();
}

/// Plays the progress of the treasure hunt, and then that of the ruler.
void CompleteMagicTimeWindowController::ShowMT()
{
    auto& events = dynamic_cast<EventsIconsPanelController&>(Views().Show(UiPanel::MTEventsIconPanel));
    events.UpdateEvents();

    Ref<TreasureHuntMTPanelPresenter> huntPanel;
    // The start values of both events are put up before either plays, so the ruler's are already
    // set while the hunt is running.
    if (auto progress = TakeProgressOf<TreasureHuntEventController>()) {
        huntPanel =
            engine::Instantiate<TreasureHuntMTPanelPresenter>("TreasureHuntMTPanel", Views().MainCanvas().GetNode());
        _treasureHuntMT = std::make_shared<TreasureHuntMTController>(std::move(*progress), events);
        _treasureHuntMT->ShowStartMTValues(*huntPanel);
    }
    if (auto progress = TakeProgressOf<RulerEventController>()) {
        // With a ruler, this callback is the only way home. It captures nothing, so it still works
        // after the window has been replaced.
        progress->CloseCallback = [] { LoadWorld(0); };
        _rulerMT = std::make_shared<RulerMTController>(std::move(*progress), events);
        _rulerMT->ShowStartMTValues();
    }
    // Once this is true, neither the end of the flights nor another tap can leave through
    // CloseWindow and cut the events short.
    _isEventsExists = _treasureHuntMT || _rulerMT;

    if (!_treasureHuntMT)
        return ShowRuler();
    // The lambda keeps its own Ref to the panel, which is a local here, and removes the panel
    // before the ruler's turn.
    _treasureHuntMT->Show([this, huntPanel] {
        huntPanel->DestroyNode();
        ShowRuler();
    });
}

void CompleteMagicTimeWindowController::ShowRuler()
{
    tween::AnchoredMove(_talwyn, TalwynOffScreen, TalwynSeconds).Eased(Ease::Linear);
    // A ruler goes home by its own callback. After a hunt alone nothing else would leave, so the
    // world is loaded here; without events this does nothing and CloseWindow takes over.
    if (_rulerMT)
        _rulerMT->Show();
    else if (_isEventsExists)
        LoadWorld(0);
}

/// The way out when no event leads it.
void CompleteMagicTimeWindowController::CloseWindow()
{
    // The exchange lets one call through. If a tap leaves during the flights, it finds Continued
    // and loads; when the flights then complete, the second call finds Leaving and stops. With an
    // event the state is not touched at all.
    if (!_isEventsExists && std::exchange(_state, State::Leaving) != State::Leaving)
        LoadWorld(SettleSeconds);
}

} // namespace game
