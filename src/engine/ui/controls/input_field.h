#pragma once

#include "engine/base/signal.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/text_editor.h"

namespace engine {

class Label;
class Painter;

/// A text that the player edits, on one line or many, with a caret, a selection and the clipboard. The label moves
/// inside its parent to keep the caret in sight.
class InputField : public Control, public IDragHandler, public IFocusHandler {
public:
    static void Describe(Fields<InputField>& fields);

    InputField() : Control(false) {}

    std::string Text() const { return _editor.Text(); }
    /// Raises `ValueChanged` when the text differs.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool IsFocused() const;
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Signal<const std::string&> ValueChanged;
    /// The focus went elsewhere, or Enter was pressed in a field of one line.
    Signal<const std::string&> EditEnded;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnTyped(const Typing& typing) override;
    void OnFocusLost() override;
    void LateUpdate() override;

    void Press(const KeyStroke& stroke);
    void Shortcut(Key key);
    void Insert(std::string_view text);
    void MoveCaretBy(Vec2 offset, bool select);
    void ShowText();
    void KeepCaretInSight();
    void PaintCaret(Painter& painter);

    Ref<Label> _label;
    /// Active only while the text is empty.
    Ref<Node> _placeholder;
    bool _multiline = false;
    /// In characters; 0 for none.
    int _limit = 0;

    TextEditor _editor;
    double _lastEditTime = 0;
    Vec2 _labelHome{0};
};

} // namespace engine
