/*
 * Ties the members of a text style to the JSON keys that stand for them.
 */
#include "engine/text/text_style.h"

#include "engine/json/fields.h"

namespace engine {

// A new member of TextStyle needs its own line here: the defaulted comparison picks it up unaided,
// but cloning goes by these keys. The strings are independent of the member names, so a member can
// be renamed without changing its key.
void TextStyle::Describe(Fields<TextStyle>& fields)
{
    fields.Add("font", &TextStyle::font);
    fields.Add("size", &TextStyle::size);
    fields.Add("autoSize", &TextStyle::autoSize);
    fields.Add("minSize", &TextStyle::minSize);
    fields.Add("align", &TextStyle::align);
    fields.Add("verticalAlign", &TextStyle::verticalAlign);
    fields.Add("wrap", &TextStyle::wrap);
    fields.Add("richText", &TextStyle::richText);
    fields.Add("lineSpacing", &TextStyle::lineSpacing);
    fields.Add("characterSpacing", &TextStyle::characterSpacing);
    fields.Replaced("sprites", &TextStyle::sprites);
    fields.Add("weight", &TextStyle::weight);
    fields.Add("gradient", &TextStyle::gradient);
    fields.Add("outlineWidth", &TextStyle::outlineWidth);
    fields.Add("outlineColor", &TextStyle::outlineColor);
    fields.Add("shadowColor", &TextStyle::shadowColor);
    fields.Add("shadowOffset", &TextStyle::shadowOffset);
    fields.Add("shadowSoftness", &TextStyle::shadowSoftness);
}

} // namespace engine
