#pragma once

#include "engine/base/signal.h"
#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

#include <functional>

namespace engine {

/// A rich text in its node's rectangle. Bound to a term, it follows the language. Unless its style says otherwise, it
/// shrinks a text that does not fit.
class Label : public Graphic, public ILayoutContent {
public:
    static void Describe(Fields<Label>& fields);

    Label();

    const std::string& Text() const;
    /// Ends the binding to a term.
    void SetText(std::string_view text);
    /// For a text that code puts together from terms: `compose` is asked again whenever the language changes. It may
    /// outlive whatever handed it over, so it captures by value.
    void SetComposedText(std::function<std::string()> compose);

    /// Empty when the label is not bound.
    const std::string& Term() const { return _term; }
    /// Binds the label to a term, with the arguments in the place of its marks.
    template <class... Args>
    void SetTerm(std::string term, const Args&... arguments)
    {
        Bind(std::move(term), {fmt::to_string(arguments)...});
    }

    /// May be changed in place. For a label that shrinks its text, `size` is the largest.
    TextStyle& Style() { return _style; }
    const TextStyle& Style() const { return _style; }

    int CharacterCount() const { return Block().CharacterCount(); }
    int VisibleCharacters() const { return _block.VisibleCharacters(); }
    void SetVisibleCharacters(int count) { _block.SetVisibleCharacters(count); }

    /// The link at a point of the world, or null.
    const TextLink* LinkAt(Vec2 worldPoint) const;
    /// The text as it is laid out in the node's rectangle now: lines, characters, carets.
    const TextBlock& Block() const;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;
    LayoutSize Measure(Axis axis) override;

    /// Raised as the text is drawn, for what belongs on top of it in its own space.
    Signal<Painter&> Painted;

protected:
    void OnCreated() override;

private:
    /// Layouts ask every frame, and seldom is the answer new.
    struct Measurement {
        std::string text;
        TextStyle style;
        float width;
        Vec2 size;
    };

    void Bind(std::string term, std::vector<std::string> arguments);

    std::string _text;
    std::string _term;
    std::vector<std::string> _arguments;
    std::function<std::string()> _compose;
    TextStyle _style;
    bool _followsLanguage = false;

    mutable std::optional<std::string> _translation;
    mutable TextBlock _block;
    std::optional<Measurement> _measured;
};

} // namespace engine
