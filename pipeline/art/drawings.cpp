/*
 * Turns SVG sources into sprites whose text stands alone. The constructor reads the palette, the
 * shared definitions and the drawings; Expand then reads each drawing's attributes and runs a
 * Linker for each tint. A Linker works on its own parsed copy: it applies the tint, copies in the
 * other drawings that are used, then the shared definitions that all of these refer to, and puts
 * in the palette's colours last, on the finished text.
 */
#include "pipeline/art/drawings.h"

#include "pipeline/art/xml.h"
#include "pipeline/base/text.h"

#include <algorithm>

#include <fmt/format.h>

namespace pipeline {
namespace {

constexpr std::string_view TintWord = "tint";
constexpr std::string_view TintSuffix = "-tint";
constexpr std::string_view Extension = ".svg";
constexpr int DeepestReuse = 8;
constexpr int LargestRasterPixels = 4096;

using IdChange = std::function<std::string(const std::string&)>;

/// Passes the id of every `url(#id)` and `href="#id"` in a tree through `change`.
void ChangeReferences(XmlElement tree, const IdChange& change)
{
    tree.ForEach([&](XmlElement element) {
        element.ChangeAttributes([&](std::string_view name, std::string value) {
            if (name == "href" && value.starts_with('#'))
                return "#" + change(value.substr(1));
            return ReplaceBetween(value, "url(#", ')',
                                  [&](const std::string& id) { return "url(#" + change(id) + ")"; });
        });
    });
}

std::map<std::string, XmlElement> ElementsById(XmlElement tree)
{
    std::map<std::string, XmlElement> elements;
    tree.ForEach([&](XmlElement element) {
        // Elements are handles to nodes of the tree, so setting an attribute through this map
        // changes the document. Where an id occurs twice, the first in document order is kept.
        if (const auto id = element.Get("id"))
            elements.emplace(*id, element);
    });
    return elements;
}

/// Gives the ids of a tree a prefix, so that they cannot meet those of the document that takes it in.
void PrefixIds(XmlElement tree, const std::string& prefix)
{
    auto elements = ElementsById(tree);
    for (auto& [id, element] : elements)
        element.Set("id", prefix + id);
    // The map still has the old ids as its keys, which is what the references hold at this point.
    // An id that the tree lacks is left alone, so that TakeInDefinitions can later look for it
    // among the shared definitions.
    ChangeReferences(tree, [&](const std::string& id) { return elements.contains(id) ? prefix + id : id; });
}

template <std::size_t Count>
std::array<double, Count> ReadNumbers(XmlElement root, const char* attribute, std::array<double, Count> numbers)
{
    if (const auto text = root.Get(attribute)) {
        const std::vector<std::string> words = Split(*text, " ,");
        // The count has to match before the copy below, which writes one number for each word into
        // an array of fixed size.
        if (words.size() != Count)
            throw std::runtime_error(fmt::format("{} needs {} number(s)", attribute, Count));
        std::ranges::transform(words, numbers.begin(), ParseNumber);
    }
    return numbers;
}

// The default fallback of 0 fails the check, which makes an attribute without a fallback
// compulsory.
double ReadPositive(XmlElement root, const char* attribute, double fallback = 0)
{
    const double number = ReadNumbers<1>(root, attribute, {fallback})[0];
    if (number <= 0)
        throw std::runtime_error(fmt::format("the root needs a {} above 0", attribute));
    return number;
}

Picture ReadAttributes(XmlElement root)
{
    Picture picture;
    picture.width = ReadPositive(root, "width");
    picture.height = ReadPositive(root, "height");
    picture.density = ReadPositive(root, "data-density", picture.density);
    picture.pixelsPerUnit = ReadPositive(root, "data-ppu", picture.pixelsPerUnit);
    picture.pivot = ReadNumbers(root, "data-pivot", picture.pivot);
    picture.border = ReadNumbers(root, "data-border", picture.border);
    picture.texture = root.Get("data-texture").value_or("");

    if (!picture.texture.empty() && picture.texture != "clamp" && picture.texture != "repeat")
        throw std::runtime_error("data-texture is \"clamp\" or \"repeat\"");
    const auto [left, bottom, right, top] = picture.border;
    // Borders may meet but not overlap: in a picture 100 wide, 60 and 40 pass for left and right,
    // while 60 and 50 do not.
    if (std::ranges::min(picture.border) < 0 || left + right > picture.width || bottom + top > picture.height)
        throw std::runtime_error("data-border does not fit into the picture");
    // The limit is on raster pixels at the layout's height: a side of 2048 at density 2 gives 4096
    // and passes, 2049 gives 4098 and does not.
    if (std::max(picture.width, picture.height) * picture.density > LargestRasterPixels)
        throw std::runtime_error(fmt::format("a side is over {} pixels; lower data-density", LargestRasterPixels));
    return picture;
}

} // namespace

/// Makes one sprite's SVG self-contained. It takes in only what the drawing refers to, so that editing a shared
/// definition or a colour redraws just the pictures that show it.
class Drawings::Linker {
public:
    Linker(const Drawings& drawings, const Source& source, const std::string& tint)
        : _drawings(drawings), _document(Parse(source.text, tint)), _definitions(_document.Root().AppendEmpty("defs"))
    {
        // Drawings come first, because they bring references to shared definitions with them. The
        // new "defs" is inside the root, so the second pass sees those too.
        TakeInDrawings(_document.Root(), tint, 0);
        TakeInDefinitions(_document.Root());
    }

    std::string ToText() const
    {
        return ReplaceBetween(_document.ToText(), "var(--", ')', [&](const std::string& name) {
            const auto colour = _drawings._palette.find(name);
            if (colour == _drawings._palette.end())
                throw std::runtime_error(fmt::format("the palette has no colour \"{}\"", name));
            return colour->second;
        });
    }

private:
    /// Parses a source with `var(--tint...)` and `#name-tint` turned into the given colour family.
    static XmlDocument Parse(const std::string& text, const std::string& tint)
    {
        if (tint.empty())
            return XmlDocument(text);
        XmlDocument document(ReplaceBetween(text, "var(--", ')', [&](const std::string& name) {
            // With the tint "green", "tint-dark" becomes "green-dark" and "tint" becomes "green";
            // other names are put back unchanged. The colours themselves are looked up in ToText.
            return fmt::format("var(--{})", name.starts_with(TintWord) ? tint + name.substr(TintWord.size()) : name);
        }));
        const IdChange tinted = [&](const std::string& id) {
            // In "fill-tint" only the last four letters are replaced, which gives "fill-green".
            // References and ids both go through this function, so they keep matching.
            return id.ends_with(TintSuffix) ? id.substr(0, id.size() - TintWord.size()) + tint : id;
        };
        ChangeReferences(document.Root(), tinted);
        for (auto& [id, element] : ElementsById(document.Root()))
            element.Set("id", tinted(id));
        return document;
    }

    /// Resolves every `href="other.svg"` and `href="other.svg#id"`.
    void TakeInDrawings(XmlElement tree, const std::string& tint, int depth)
    {
        // A circle cannot be noticed through _symbols, where a drawing is entered only once it is
        // complete. The document itself has depth 0, so eight levels of drawings within drawings
        // pass and a ninth throws.
        if (depth > DeepestReuse)
            throw std::runtime_error("drawings use each other in a circle");
        tree.ForEach([&](XmlElement use) {
            const std::string target = use.Get("href").value_or("");
            const std::size_t stemSize = target.find(Extension);
            if (stemSize == target.npos)
                return;
            const std::string stem = target.substr(0, stemSize);
            // Skips the "#" after the extension: "tree.svg#leaf" gives "leaf". For plain
            // "tree.svg" the start would be 9 in a text of 8, which substr rejects, so it is held
            // to the size and the part is empty.
            const std::string part = target.substr(std::min(stemSize + Extension.size() + 1, target.size()));
            const std::string useTint = use.Get("data-tint").value_or(tint);
            // Serves as the symbol's id and as the prefix of the ids in it: "tree" in green gives
            // "tree.green.", and its part "leaf" is "tree.green.leaf". The same drawing in two
            // tints thus makes two symbols, while repeated uses in one tint share one.
            const std::string id = fmt::format("{}.{}.", stem, useTint);
            if (!_symbols.contains(id))
                _symbols.emplace(id, TakeInDrawing(stem, useTint, id, depth));

            use.Set("href", "#" + id + part);
            // A use without a size would stretch the symbol to the whole viewport, so it takes the
            // drawing's own size. A part is not a symbol with a size of its own and is left as it
            // is.
            for (const char* side : {"width", "height"})
                if (part.empty() && !use.Get(side))
                    use.Set(side, _symbols.at(id).Get(side).value_or("100%"));
        });
    }

    XmlElement TakeInDrawing(const std::string& stem, const std::string& tint, const std::string& id, int depth)
    {
        const auto source = _drawings._sources.find(stem);
        if (source == _drawings._sources.end())
            throw std::runtime_error(fmt::format("there is no drawing \"{}{}\"", stem, Extension));
        const XmlDocument other = Parse(source->second.text, tint);
        XmlElement root = other.Root();
        // Has to come before the root gets its new id, which would otherwise be prefixed as well.
        // References to other files do not start with "#", so they pass through unchanged to
        // TakeInDrawings.
        PrefixIds(root, id);
        TakeInDrawings(root, tint, depth + 1);

        root.Rename("symbol");
        root.Set("id", id);
        root.Set("overflow", "visible");
        // A symbol is scaled to the size of its use only if it has a viewBox. A root with a width
        // but no height throws here.
        if (!root.Get("viewBox") && root.Get("width"))
            root.Set("viewBox", fmt::format("0 0 {} {}", ReadPositive(root, "width"), ReadPositive(root, "height")));
        return _definitions.AppendCopy(root);
    }

    /// Fetches from the shared definitions what the tree refers to and the document lacks.
    void TakeInDefinitions(XmlElement tree)
    {
        std::set<std::string> wanted;
        // Only collects: each id is returned as it was, so no attribute changes.
        ChangeReferences(tree, [&](const std::string& id) { return *wanted.insert(id).first; });
        // The tree's own ids are entered before anything is fetched, so two definitions that refer
        // to each other do not fetch each other for ever.
        _present.merge(ElementsById(tree));
        for (const std::string& id : wanted)
            if (!_present.contains(id))
                TakeInDefinitions(TakeInDefinition(id));
    }

    /// "fill-green" is found under that id, or as "fill-tint" in green.
    XmlElement TakeInDefinition(const std::string& id)
    {
        // For "fill-green" the tint is "green", which turns the shared "fill-tint" into the id
        // sought. Without a hyphen, npos + 1 wraps to 0 and the whole id is the tint, which still
        // finds an element of exactly that id.
        const XmlDocument shared = Parse(_drawings._sharedDefinitions, id.substr(id.rfind('-') + 1));
        const auto elements = ElementsById(shared.Root());
        const auto found = elements.find(id);
        if (found == elements.end())
            throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
        // The copy belongs to the document being linked, so it outlives the parsed definitions,
        // which end with this call.
        return _definitions.AppendCopy(found->second);
    }

    const Drawings& _drawings;
    // Has to stay above _definitions, which is initialised from its root; members are initialised
    // in the order of their declaration.
    XmlDocument _document;
    XmlElement _definitions;
    std::map<std::string, XmlElement> _symbols;
    std::map<std::string, XmlElement> _present;
};

Drawings::Drawings(const Path& content, Problems& problems)
{
    const Path palette = content / "palette.json";
    problems.Attempt(palette, [&] { _palette = ParseTable(ReadFile(palette)); });

    const Path shared = content / "art" / "defs.svg";
    UniqueNames stems;
    for (const Path& file : FindFiles(content / "art", Extension)) {
        problems.Attempt(file, [&] {
            std::string text = ReadFile(file);
            // Parsed only so that malformed XML throws here, before the text is stored.
            const XmlDocument wellFormed(text);
            if (text.find("<feDropShadow") != text.npos)
                throw std::runtime_error("librsvg draws nothing for feDropShadow; use url(#shadow)");
            // Stems are claimed across all folders, since drawings refer to each other by stem
            // alone and emplace would silently keep the first of two.
            stems.Claim(file.stem(), file);
            if (file == shared)
                _sharedDefinitions = std::move(text);
            else
                _sources.emplace(file.stem(), Source{file, std::move(text)});
        });
    }
}

void Drawings::Add(const Path& file, std::string text)
{
    if (!_sources.emplace(file.stem(), Source{file, std::move(text)}).second)
        throw std::runtime_error(fmt::format("a drawing \"{}\" is there already", file.stem().string()));
}

std::vector<Picture> Drawings::Expand(Problems& problems) const
{
    std::vector<Picture> pictures;
    UniqueNames names;
    for (const auto& [stem, source] : _sources) {
        if (stem.starts_with('_'))
            continue;
        problems.Attempt(source.file, [&] {
            for (Picture& picture : Expand(source)) {
                // Different sources can lead to one name: "tree.svg" with the tint "green" and a
                // file "tree_green.svg" both give "tree_green".
                names.Claim(picture.name, source.file);
                pictures.push_back(std::move(picture));
            }
        });
    }
    return pictures;
}

std::vector<Picture> Drawings::Expand(const Source& source) const
{
    const XmlDocument document(source.text);
    std::vector<Picture> pictures;
    const auto add = [&](std::string name, const std::string& tint) {
        Picture& picture = pictures.emplace_back(ReadAttributes(document.Root()));
        picture.name = std::move(name);
        picture.source = source.file;
        picture.svg = Linker(*this, source, tint).ToText();
    };

    // A tint is "family" or "suffix=family".
    const std::string stem = source.file.stem();
    // "winter=green" on "tree" gives the sprite "tree_winter" in the family "green". Without "=",
    // both substr calls yield the whole word, as npos + 1 is 0, so "green" gives "tree_green" in
    // green.
    for (const std::string& tint : Split(document.Root().Get("data-tints").value_or("")))
        add(stem + "_" + tint.substr(0, tint.find('=')), tint.substr(tint.find('=') + 1));
    if (pictures.empty())
        add(stem, document.Root().Get("data-tint").value_or(""));
    return pictures;
}

} // namespace pipeline
