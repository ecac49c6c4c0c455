#pragma once

#include "sandbox/overlay.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace sandbox {

/// Stands in for a rewarded video: a short countdown that can be watched to its end or closed early.
class AdvertCard final : public Overlay {
public:
    static constexpr float LengthSeconds = 5;

    static void Describe(engine::Fields<AdvertCard>& fields);

    /// Answers whether it was watched to its end.
    static engine::Task<bool> Show();

private:
    void OnCreated() override;
    void Update() override;
    void ShowTime();

    engine::Ref<engine::Slider> _bar;
    engine::Ref<engine::Label> _countdown;
    engine::Ref<engine::Button> _closeButton;
    float _watchedSeconds = 0;
};

} // namespace sandbox
