/*
 * Shows a text that comes from one of three sources: a plain string, a translated term or a
 * composing function. Each setter puts its own source in force and ends the others, and Text()
 * resolves the current one. Block() then loads that text, the style and the node's rectangle into
 * one shared TextBlock, which drawing, link lookup, bounds and measuring all go through.
 */
#include "engine/ui/label.h"

#include "engine/assets/localization.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(Label);

void Label::Describe(Fields<Label>& fields)
{
    fields.Include<Graphic>();
    fields.Append(FieldsOf<TextStyle>(), [](void* label) -> void* { return &static_cast<Label*>(label)->_style; });
    fields.Add("text", &Label::_text);
    fields.Add("term", &Label::_term);
    fields.Add("arguments", &Label::_arguments);
    // An unbound label passes without asking the localization at all.
    fields.AfterRead([](const Label& label) {
        if (!label._term.empty() && !Localization::Current().Has(label._term))
            throw std::runtime_error("there is no term \"" + label._term + "\"");
    });
}

Label::Label() : Graphic(false)
{
    _style.autoSize = true;
}

void Label::OnCreated()
{
    if (Localization::Exists())
        Localization::Current().LanguageChanged.Connect(this, [this] { _translation.reset(); });
    _followsLanguage = true;
}

// The kept translation lasts until the language changes or a new term or composer drops it. Plain
// text returns before the cache is looked at, so SetText can leave an old translation in place.
const std::string& Label::Text() const
{
    if (_term.empty() && !_compose)
        return _text;
    // A label that has never been active does not hear of a new language, so it cannot keep its translation.
    if (!_translation || !_followsLanguage)
        _translation = _compose ? _compose() : FillMarks(Localization::Current().Text(_term), _arguments);
    return *_translation;
}

void Label::SetText(std::string_view text)
{
    _text = text;
    _term.clear();
    _compose = nullptr;
}

void Label::SetComposedText(std::function<std::string()> compose)
{
    // A copy of the node keeps the text of the moment.
    _text = compose();
    _term.clear();
    _compose = std::move(compose);
    _translation.reset();
}

void Label::Bind(std::string term, std::vector<std::string> arguments)
{
    _term = std::move(term);
    _arguments = std::move(arguments);
    _compose = nullptr;
    _translation.reset();
}

const TextBlock& Label::Block() const
{
    _block.SetText(Text());
    _block.SetStyle(_style);
    _block.SetBox(GetNode().LocalRect());
    return _block;
}

const TextLink* Label::LinkAt(Vec2 worldPoint) const
{
    // The block works in the node's own space, so the point is brought there first.
    return Block().LinkAt(GetNode().LocalToWorld().Inverse().Point(worldPoint));
}

Rect Label::LocalBounds() const
{
    return Block().DrawnBounds().Joined(GetNode().LocalRect());
}

void Label::Draw(Painter& painter)
{
    Block().Draw(painter, GetColor());
    Painted.Raise(painter);
}

// The height is worked out for the node's present width, so the width is part of what makes a kept
// measurement valid. The minimum is 0, which lets a layout squeeze the text below its preferred
// size.
LayoutSize Label::Measure(Axis axis)
{
    const TextBlock& block = Block();
    const float width = GetNode().Size().x;
    if (!_measured || _measured->text != block.Text() || _measured->style != _style || _measured->width != width) {
        // Rounded up, so that a box of exactly this size never makes the text wrap or shrink.
        const Vec2 size{block.PreferredSize().x, block.PreferredSize(width).y};
        _measured = {block.Text(), _style, width, glm::ceil(size + 0.01f)};
    }
    return {0, _measured->size[axis], 0};
}

} // namespace engine
