/*
 * Shows the chosen option in a caption and builds a popup list on demand. Open adds a canvas under
 * the root canvas, with a backdrop button that closes it and a copy of the list template, which
 * FillList fills with one toggle for each option. A picked toggle closes the popup and goes
 * through SetValue. Close destroys the whole popup, so nothing of it is reused.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_controller.h"

namespace engine {
namespace {

// Canvases compare camera depth and sorting layer before this order, so it lifts the popup over
// lower orders in the same layer.
constexpr int PopupSortingOrder = 30000;

/// Moves a list that would stick out of the canvas back in.
void KeepInside(Node& list, const Rect& area)
{
    const Rect bounds = list.WorldRect();
    // A list from -40 to 200 in an area from 0 to 1080 moves by max(40, 0) + min(880, 0) = 40.
    const Vec2 shift = glm::max(area.min - bounds.min, 0.f) + glm::min(area.max - bounds.max, 0.f);
    list.SetPosition(list.Position() + Vec3(shift, 0));
}

} // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields<Dropdown>& fields)
{
    fields.Include<Control>();
    fields.Add("options", &Dropdown::_options);
    fields.Add("value", &Dropdown::_value);
    fields.Required("caption", &Dropdown::_caption);
    fields.Required("list", &Dropdown::_list);
}

void Dropdown::OnCreated()
{
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisabled()
{
    Control::OnDisabled();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // An open list would still show the old options, with handlers for the old indices.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index)
{
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // With three options 7 becomes 2 and -1 becomes 0. With none the inner result is -1 and the
    // value 0, for which SelectedText is empty.
    _value = std::max(0, std::min(index, int(_options.size()) - 1));
    _caption->SetText(SelectedText());
}

std::string Dropdown::SelectedText() const
{
    return _value >= 0 && _value < int(_options.size()) ? _options[_value] : std::string();
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (AcceptsInput())
        Open();
}

void Dropdown::Open()
{
    // FillList relies on there being an option: the clamped value then matches one, and there is
    // an item to reveal.
    if (_popup || _options.empty())
        return;

    // The popup covers the whole canvas, so that a click beside the list closes it and reaches nothing else.
    const Canvas& canvas = *GetNode().GetInParents<Canvas>();
    Node& popup = canvas.Root().GetNode().AddChild("DropdownPopup");
    popup.SetAnchors(Vec2(0), Vec2(1));
    Canvas& overlay = popup.Add<Canvas>();
    overlay.SetSortingLayer(canvas.SortingLayer());
    overlay.SetSortingOrder(PopupSortingOrder);
    _popup = popup;

    Node& backdrop = popup.AddChild("Backdrop");
    backdrop.SetAnchors(Vec2(0), Vec2(1));
    backdrop.Add<Button>().Clicked.Connect(this, &Dropdown::Close);

    // The copy starts beside the template to take its size and place there. The size is read
    // before the change of parent and set again after it, because anchors would now measure
    // against the popup.
    Node& list = _list->Clone(*_list->Parent());
    const Vec2 size = list.Size();
    list.SetParent(popup, Keep::World);
    const Vec3 position = list.Position();
    list.SetSize(size);
    list.SetPosition(position);
    list.SetActive(true);
    FillList(list);
    KeepInside(list, popup.WorldRect());
}

void Dropdown::FillList(Node& list)
{
    Node& pattern = list.GetInChildren<Toggle>()->GetNode();
    Node* chosen = nullptr;
    for (int index = 0; index < int(_options.size()); ++index) {
        Node& item = pattern.Clone(*pattern.Parent());
        item.SetName(_options[index]);
        item.GetInChildren<Label>()->SetText(_options[index]);
        auto& toggle = item.Require<Toggle>();
        // Set without notice and before the handler is connected, so that filling the list does
        // not count as a choice.
        toggle.SetOnWithoutNotify(index == _value);
        toggle.ValueChanged.Connect(this, [this, index] {
            // The popup goes first, so listeners of ValueChanged find the dropdown closed.
            // Choosing the current option closes the list and raises nothing.
            Close();
            SetValue(index);
        });
        if (index == _value)
            chosen = &item;
    }
    pattern.SetActive(false);

    // The items need their places before the scroll view can reveal one.
    RebuildLayout(list);
    if (auto* scrollView = list.GetInChildren<ScrollView>())
        scrollView->Reveal(*chosen);
}

void Dropdown::Close()
{
    // _popup is cleared before the node is destroyed, so a second Close does nothing.
    if (const Ref<Node> popup = std::exchange(_popup, nullptr))
        popup->Destroy();
}

} // namespace engine
