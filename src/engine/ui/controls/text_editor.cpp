/*
 * Edits text as decoded characters, so that one index step is one code point, and converts to
 * UTF-8 only at the edges. Caret and anchor span the selection, and edits work by moving them and
 * then erasing between them. MoveCaret clamps, which keeps both ends valid as long as each change
 * of the text is followed by it.
 */
#include "engine/ui/controls/text_editor.h"

#include "engine/text/utf8.h"

#include <algorithm>

namespace engine {

void TextEditor::SetText(std::string_view utf8)
{
    _characters = DecodeUtf8(utf8);
    MoveCaret(int(_characters.size()), false);
}

std::string TextEditor::Text() const
{
    return EncodeUtf8(_characters);
}

std::string TextEditor::SelectedText() const
{
    return EncodeUtf8(_characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::MoveCaret(int position, bool select)
{
    _caret = std::clamp(position, 0, int(_characters.size()));
    if (!select)
        _anchor = _caret;
}

void TextEditor::StepCaret(int direction, bool select)
{
    if (HasSelection() && !select)
        MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd(), false);
    else
        MoveCaret(_caret + direction, select);
}

void TextEditor::SelectAll()
{
    _anchor = 0;
    _caret = int(_characters.size());
}

void TextEditor::Insert(std::string_view utf8, int characterLimit, bool allowLineBreaks)
{
    std::u32string added = DecodeUtf8(utf8);
    // Tabs and carriage returns go too, so "\r\n" becomes "\n" where line breaks are allowed.
    std::erase_if(added, [&](char32_t c) { return c == U'\n' ? !allowLineBreaks : c < U' ' || c == U'\x7f'; });

    // Erasing first frees room under the limit: with a limit of 5, replacing 3 of 5 characters
    // leaves space for 3.
    EraseSelection();
    if (characterLimit > 0)
        added = added.substr(0, std::max(0, characterLimit - int(_characters.size())));
    _characters.insert(_caret, added);
    MoveCaret(_caret + int(added.size()), false);
}

void TextEditor::Erase(int direction)
{
    // Selects the neighboring character. At either end of the text the clamp leaves the selection
    // empty, so nothing is erased.
    if (!HasSelection())
        MoveCaret(_caret + direction, true);
    EraseSelection();
}

void TextEditor::EraseSelection()
{
    _characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    MoveCaret(SelectionStart(), false);
}

} // namespace engine
