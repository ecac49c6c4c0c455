/*
 * Connects a text editor, which holds the text, caret and selection, with a label that shows them.
 * Typing arrives in OnTyped, goes to Press, Shortcut or Insert, and is compared with the text
 * before to decide whether to refresh the label and raise ValueChanged. Pointer positions and
 * vertical moves become caret indices through the label's text block. While the field has the
 * focus, LateUpdate shifts the label to keep the caret in view, and PaintCaret draws the selection
 * and the blinking caret when the label is painted.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/platform/engine.h"
#include "engine/render/painter.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1.06;
constexpr float CaretWidth = 3;
constexpr Color SelectionColor{0.2f, 0.7f, 0.9f, 0.35f};
/// Farther than any line is long.
constexpr float FarAway = 1e6f;

} // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Fields<InputField>& fields)
{
    fields.Include<Control>();
    fields.Required("label", &InputField::_label);
    fields.Add("placeholder", &InputField::_placeholder);
    fields.Add("multiline", &InputField::_multiline);
    fields.Add("limit", &InputField::_limit);
    // The setter fills just the editor; OnCreated brings the label in step.
    fields.Property("text", &InputField::Text,
                    [](InputField& field, const std::string& text) { field._editor.SetText(text); });
}

void InputField::OnCreated()
{
    TextStyle& style = _label->Style();
    // Editor indices are used directly on the label's characters, so markup must not be taken out
    // of the text.
    style.richText = false;
    style.autoSize = false;
    style.wrap = _multiline;
    _label->Painted.Connect(this, &InputField::PaintCaret);
    // The resting place from which every later shift is measured, so it is read before the label
    // is moved.
    _labelHome = _label->GetNode().AnchoredPosition();
    ShowText();
}

void InputField::OnDisabled()
{
    Control::OnDisabled();
    if (IsFocused())
        EventSystem::Current().SetFocus(nullptr);
}

void InputField::SetText(std::string_view text)
{
    const std::string before = Text();
    if (text == before)
        return;
    SetTextWithoutNotify(text);
    ValueChanged.Raise(Text());
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    _editor.SetText(text);
    ShowText();
}

bool InputField::IsFocused() const
{
    return EventSystem::Current().Focus() == &GetNode();
}

void InputField::Focus()
{
    if (AcceptsInput())
        EventSystem::Current().SetFocus(&GetNode());
    // Restarts the blink, so that the caret is visible at once.
    _lastEditTime = Now();
}

void InputField::OnFocusLost()
{
    _label->GetNode().SetAnchoredPosition(_labelHome);
    EditEnded.Raise(Text());
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    Focus();
    // The position is taken relative to the label, which may be shifted, so a click in scrolled
    // text still finds the right character. A drag does the same but extends the selection.
    _editor.MoveCaret(_label->Block().CaretIndexAt(event.LocalPosition(_label->GetNode())), false);
}

void InputField::OnDrag(const PointerEvent& event)
{
    _editor.MoveCaret(_label->Block().CaretIndexAt(event.LocalPosition(_label->GetNode())), true);
}

void InputField::OnTyped(const Typing& typing)
{
    if (!AcceptsInput())
        return;
    const std::string before = Text();
    if (const auto* stroke = std::get_if<KeyStroke>(&typing))
        stroke->control ? Shortcut(stroke->key) : Press(*stroke);
    else
        Insert(std::get<TextTyped>(typing).utf8);

    _lastEditTime = Now();
    // Caret moves and insertions that change nothing end here without a signal.
    if (Text() != before) {
        ShowText();
        ValueChanged.Raise(Text());
    }
}

void InputField::Press(const KeyStroke& stroke)
{
    // The height of the caret's own line is the step for Up and Down. The y axis points up, so Up
    // adds it.
    const float lineHeight = _label->Block().CaretAt(_editor.Caret()).Size().y;
    switch (stroke.key) {
    case Key::Left: return _editor.StepCaret(-1, stroke.shift);
    case Key::Right: return _editor.StepCaret(1, stroke.shift);
    case Key::Up: return MoveCaretBy({0, lineHeight}, stroke.shift);
    case Key::Down: return MoveCaretBy({0, -lineHeight}, stroke.shift);
    case Key::Home: return MoveCaretBy({-FarAway, 0}, stroke.shift);
    case Key::End: return MoveCaretBy({FarAway, 0}, stroke.shift);
    case Key::Backspace: return _editor.Erase(-1);
    case Key::Delete: return _editor.Erase(1);
    // In a field of one line, Enter gives up the focus, and OnFocusLost then raises EditEnded.
    case Key::Enter: return _multiline ? Insert("\n") : EventSystem::Current().SetFocus(nullptr);
    case Key::Escape: return EventSystem::Current().SetFocus(nullptr);
    default: return;
    }
}

void InputField::Shortcut(Key key)
{
    if (key == Key::A)
        _editor.SelectAll();
    if (key == Key::V)
        Insert(Engine::Current().GetDesktop().Clipboard());
    // Without a selection the clipboard keeps what it has.
    if ((key == Key::C || key == Key::X) && _editor.HasSelection()) {
        Engine::Current().GetDesktop().SetClipboard(_editor.SelectedText());
        if (key == Key::X)
            _editor.Erase(1);
    }
}

void InputField::Insert(std::string_view text)
{
    _editor.Insert(text, _limit, _multiline);
}

void InputField::MoveCaretBy(Vec2 offset, bool select)
{
    const TextBlock& block = _label->Block();
    _editor.MoveCaret(block.CaretIndexAt(block.CaretAt(_editor.Caret()).Center() + offset), select);
}

void InputField::ShowText()
{
    _label->SetText(Text());
    if (_placeholder)
        _placeholder->SetActive(_editor.Characters().empty());
}

void InputField::LateUpdate()
{
    // Without the focus the label stays where OnFocusLost put it back.
    if (IsFocused())
        KeepCaretInSight();
}

void InputField::KeepCaretInSight()
{
    Node& node = _label->GetNode();
    const Rect view = node.LocalRect();
    const Rect caret = _label->Block().CaretAt(_editor.Caret());
    // Joining the view makes this at least as large as the view, so the lower bound of the clamp
    // below cannot exceed the upper one.
    const Rect text = _label->Block().Layout().Bounds().Joined(caret).Joined(view);

    // As little as shows the caret, and never so far that room is wasted after a deletion.
    Vec2 shift = node.AnchoredPosition() - _labelHome;
    // With a view from 0 to 200 and the caret's right edge at 260, a shift of 0 becomes -60. If a
    // deletion leaves text and caret ending at 230, the clamp's lower bound is -30 and the label
    // comes back by 30.
    shift = glm::min(glm::max(shift, view.min - caret.min), view.max - caret.max);
    shift = glm::clamp(shift, view.max - text.max, view.min - text.min);
    // One line scrolls sideways and many lines scroll up and down; the other axis stays at home.
    node.SetAnchoredPosition(_labelHome + shift * (_multiline ? Vec2(0, 1) : Vec2(1, 0)));
}

void InputField::PaintCaret(Painter& painter)
{
    if (!IsFocused())
        return;
    const TextBlock& block = _label->Block();
    // The end is exclusive, so an empty selection draws nothing.
    for (int index = _editor.SelectionStart(); index < _editor.SelectionEnd(); ++index) {
        Rect area = block.CaretAt(index);
        area.max.x += block.Layout().characters[index].width;
        painter.DrawQuad(nullptr, area, {}, SelectionColor);
    }
    // Shown for the first 0.53 s of each 1.06 s since the last edit, so it stays visible during
    // steady typing.
    if (std::fmod(Now() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2) {
        const Rect caret = block.CaretAt(_editor.Caret());
        painter.DrawQuad(nullptr, {caret.min, caret.max + Vec2(CaretWidth, 0)}, {}, _label->GetColor());
    }
}

} // namespace engine
