/*
 * Compares a label's text with the last one seen at each update and, on a change, sets the node's
 * width from the character count and moves the node to hold the chosen side in place.
 */
#include "gui/controls/text_content_fitter.h"

#include "engine/scene/registry.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

namespace game {

REGISTER_COMPONENT(TextContentFitter);

void TextContentFitter::Describe(Fields<TextContentFitter>& fields)
{
    fields.Required("text", &TextContentFitter::_text);
    fields.Add("defaultWidth", &TextContentFitter::_defaultWidth);
    fields.Add("letterWidth", &TextContentFitter::_letterWidth);
    fields.Add("textAlign", &TextContentFitter::_textAlign);
}

void TextContentFitter::OnEnabled()
{
    // The text present on enabling counts as already fitted; only a later change resizes the node.
    _prevText = _text->Text();
}

void TextContentFitter::Update()
{
    if (_text->Text() == _prevText)
        return;
    // Counts characters, not bytes, and must come before the old text is overwritten.
    const auto oldLength = float(engine::DecodeUtf8(_prevText).size());
    _prevText = _text->Text();
    const auto newLength = float(engine::DecodeUtf8(_prevText).size());

    Node& node = GetNode();
    node.SetSize({_defaultWidth + _letterWidth * newLength, node.Size().y});
    if (_textAlign != Align::Center) {
        // Growth spreads to both sides of the pivot, so half of it is made up: 3 more letters of
        // width 10 add 30 and shift the node by 15.
        const float shift = 0.5f * _letterWidth * (newLength - oldLength);
        node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(_textAlign == Align::Left ? shift : -shift, 0));
    }
}

} // namespace game
