#pragma once

#include "engine/base/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

class ToggleGroup;

/// A control that each click switches on or off.
class Toggle : public Control, public IPointerClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    Toggle() : Control(true) {}

    bool IsOn() const { return _on; }
    /// Raises `ValueChanged` when the value differs. In a group, the toggle that goes off is heard first.
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> ValueChanged;

protected:
    void OnCreated() override;

private:
    void Set(bool on, bool notify);
    void ShowValue();

    bool _on = false;
    Ref<ToggleGroup> _group;
    /// Nodes that are active only while it is on, and only while it is off.
    Ref<Node> _whenOn;
    Ref<Node> _whenOff;
};

/// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    /// Whether a click may switch off the toggle that is on, leaving none.
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
