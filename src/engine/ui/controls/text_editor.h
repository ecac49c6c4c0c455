#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text of an input field with its caret and selection. Positions count characters, not bytes.
class TextEditor {
public:
    /// Replaces everything and puts the caret at the end.
    void SetText(std::string_view utf8);
    std::string Text() const;
    const std::u32string& Characters() const { return _characters; }

    int Caret() const { return _caret; }
    int SelectionStart() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::string SelectedText() const;

    void MoveCaret(int position, bool select);
    /// One character to the left (-1) or right (1). Without `select`, a selection collapses to that side instead.
    void StepCaret(int direction, bool select);
    void SelectAll();

    /// Replaces the selection. Control characters are dropped, and so is what passes the limit (0 for none).
    void Insert(std::string_view utf8, int characterLimit, bool allowLineBreaks);
    /// Removes the selection, or else the character before (-1) or after (1) the caret.
    void Erase(int direction);

private:
    void EraseSelection();

    std::u32string _characters;
    int _caret = 0;
    /// The end of the selection that stays put.
    int _anchor = 0;
};

} // namespace engine
