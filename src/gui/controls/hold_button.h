#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace game {

/// A button that must be held until its gauge is full. Let go, the gauge drains as fast as it filled.
class HoldButton final : public Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Describe(Fields<HoldButton>& fields);

    void ResetProgress();
    /// Freezes the gauge, or lets it run again.
    void ActiveUpdate(bool active) { _activeUpdate = active; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    /// Once for each hold.
    Signal<> OnHoldComplete;

private:
    void OnCreated() override;
    void Update() override;

    Ref<Image> _progress;
    /// To fill the gauge and drain it again.
    float _secondsToHold = 2;
    float _currentProgress = 0;
    bool _clickStarted = false;
    bool _actionInvoked = false;
    bool _activeUpdate = true;
};

} // namespace game
