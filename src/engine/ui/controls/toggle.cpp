/*
 * Switches a value on a click and keeps the toggles of a group exclusive. The group only holds the
 * list; the toggles enroll themselves in SetGroup and switch off their rival when they go on. Set
 * is the one place where the value changes after loading, and it shows the new state before
 * listeners hear of it.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/registry.h"
#include "engine/ui/events/event_system.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields<Toggle>& fields)
{
    fields.Include<Control>();
    fields.Add("on", &Toggle::_on);
    fields.Add("group", &Toggle::_group);
    fields.Add("whenOn", &Toggle::_whenOn);
    fields.Add("whenOff", &Toggle::_whenOff);
}

void Toggle::OnCreated()
{
    // Loading fills in `_group` but not the group's own list, so the toggle enrolls here.
    SetGroup(_group.Get());
    ShowValue();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Leaving first prevents a double entry when the group stays the same, and sweeps out empty
    // references.
    if (_group)
        std::erase_if(_group->_toggles, [this](const Ref<Toggle>& toggle) { return !toggle || toggle.Get() == this; });
    _group = group;
    if (!group)
        return;
    // Looked up before this toggle joins, or the search could return the toggle itself. A newcomer
    // that is on wins over the one already on.
    Toggle* rival = _on ? group->ActiveToggle() : nullptr;
    group->_toggles.emplace_back(this);
    if (rival)
        rival->SetOn(false);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (!AcceptsInput())
        return;
    // Raised even when the group then keeps the toggle on.
    EventSystem::Current().ControlClicked.Raise();
    const bool mustStayOn = _on && _group && !_group->_allowSwitchOff;
    if (!mustStayOn)
        SetOn(!_on);
}

void Toggle::Set(bool on, bool notify)
{
    if (on == _on)
        return;
    // The rival must be found before `_on` changes. By the time its listeners run, this toggle is
    // already on and ActiveToggle returns it. The recursion ends there, since switching off looks
    // for no rival.
    Toggle* rival = on && _group ? _group->ActiveToggle() : nullptr;
    _on = on;
    ShowValue();
    if (rival)
        rival->Set(false, notify);
    if (notify)
        ValueChanged.Raise(on);
}

void Toggle::ShowValue()
{
    if (_whenOn)
        _whenOn->SetActive(_on);
    if (_whenOff)
        _whenOff->SetActive(!_on);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields)
{
    fields.Add("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const
{
    const auto found = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : found->Get();
}

} // namespace engine
