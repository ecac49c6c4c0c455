#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_event.h"
#include "gui/base_ui_controller.h"

#include <memory>

namespace engine {
class TweenAnimation;
} // namespace engine

namespace game {

class RulerMTController;
class TreasureHuntMTController;

/// The window `CompletedLevelMagicTime`, the last of a won level. At a tap the star and the coins fly into their
/// counters, the running events show their progress, and the player goes home.
class CompleteMagicTimeWindowController final : public BaseUIController, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<CompleteMagicTimeWindowController>& fields);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    enum class State { Waiting, Ready, Continued, Leaving };

    void OnStarted() override;

    void ShowStar();
    void AfterTap();
    void ActiveParticle();
    void FlyStar(const engine::Sequence& flights);
    void FlyCoin(const engine::Sequence& flights);
    void OnFlightsComplete();
    void ShowMT();
    void ShowRuler();
    void CloseWindow();

    Ref<Label> _currencyCountText;
    Ref<Node> _radialParticle;
    Ref<engine::TweenAnimation> _marvellousTextAnim;
    Ref<Node> _talwyn;
    Ref<Node> _target;
    Ref<Node> _starImage;
    Ref<Node> _starFlyAnchor;
    Ref<Node> _currencyImage;
    Ref<Node> _coinFlyAnchor;
    Ref<Node> _coinImageContainer;
    Ref<Node> _tapToContinue;

    State _state = State::Waiting;
    bool _isEventsExists = false;
    engine::Tween _startAnimation;
    std::shared_ptr<TreasureHuntMTController> _treasureHuntMT;
    std::shared_ptr<RulerMTController> _rulerMT;
};

} // namespace game
