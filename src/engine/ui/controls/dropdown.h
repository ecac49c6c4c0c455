#pragma once

#include "engine/base/signal.h"
#include "engine/ui/controls/control.h"

#include <string>
#include <vector>

namespace engine {

class Label;
class Toggle;

/// Shows one of several texts, and on a click a list to choose another from.
class Dropdown : public Control, public IPointerClickHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    Dropdown() : Control(false) {}

    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the index where it is still valid, and raises nothing.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    /// Clamps, and raises `ValueChanged` when the result differs.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    bool IsOpen() const { return bool(_popup); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    Signal<int> ValueChanged;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void FillList(Node& list);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    /// An inactive node that is copied on opening. It holds one `Toggle` with a `Label`, copied for each option.
    Ref<Node> _list;
    Ref<Node> _popup;
};

} // namespace engine
