#pragma once

#include "engine/base/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A value between two bounds, shown by a fill and a handle. One without a handle is a progress bar, and ignores the
/// pointer.
class Slider : public Control, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    Slider() : Control(false) {}

    float Value() const { return _value; }
    /// Clamps, and raises `ValueChanged` when the result differs.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    /// The value as 0 to 1.
    float Fraction() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Signal<float> ValueChanged;

protected:
    void OnCreated() override;

private:
    bool CatchesRays() const override { return bool(_handle); }
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;
    /// Stretched over the value's share of its parent.
    Ref<Node> _fill;
    /// Anchored at the value's point of its parent.
    Ref<Node> _handle;
};

} // namespace engine
