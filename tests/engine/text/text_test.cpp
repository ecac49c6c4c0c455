/*
 * Checks text from markup to pixels: parsing tags and UTF-8, laying out lines, finding links and
 * carets, and drawing letters. Block lays out a text with the fixture's shared style, so a test
 * that changes the style affects the blocks it makes afterwards. Widths are measured with the same
 * font through WidthOf instead of being written as numbers, which keeps the line-breaking cases
 * free of the font's exact measures. The drawing tests capture a frame and read its colours along
 * rows of pixels.
 */
#include "engine/assets/assets.h"
#include "engine/text/font.h"
#include "engine/text/text_renderer.h"
#include "engine/text/utf8.h"
#include "support/engine/engine_driver.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextTest : public testing::Test {
protected:
    TextBlock Block(std::string_view text, Vec2 size = {1000, 1000})
    {
        TextBlock block;
        block.SetStyle(style);
        block.SetText(text);
        block.SetBox({Vec2(0), size});
        return block;
    }

    float WidthOf(std::string_view text) { return Block(text).PreferredSize().x; }

    std::vector<std::string> LinesOf(std::string_view text, float width)
    {
        const TextBlock block = Block(text, {width, 1000});
        // Lines count characters after the tags are taken out, so they have to be cut from the
        // parsed text and not from the raw one.
        const std::u32string characters = ParseMarkup(text, style).characters;
        std::vector<std::string> lines;
        for (const TextLine& line : block.Layout().lines)
            lines.push_back(EncodeUtf8(characters.substr(line.firstCharacter, line.characterCount)));
        return lines;
    }

    // Declared before the style, whose sprite needs a texture, so the engine is up when that
    // texture is made and outlives it.
    support::EngineDriver driver;
    TextStyle style{.align = TextAlign::Left,
                    .verticalAlign = TextVerticalAlign::Top,
                    .sprites = {Sprite::Of(std::make_shared<Texture>(Bitmap({4, 4}, Pixel(255))))}};
};

TEST_F(TextTest, TagsAreObeyedAndEverythingElseIsText)
{
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<size=60%><sprite=0> +5</size>", U"\ufffc +5"},
        {"<sprite index=0>a<br>b\r\n", U"\ufffca\nb\n"},
        {"1 < 2 <3> <size=big> <<b>x</b></b> <", U"1 < 2 <3> <size=big> <x <"},
        {"Ж€😀", U"Ж€😀"},
        {"a\xff\xc0\x80\xe2\x82", U"a\ufffd\ufffd\ufffd"},
    };
    for (const auto& [text, characters] : cases)
        EXPECT_EQ(ParseMarkup(text, style).characters, characters) << text;
    EXPECT_EQ(EncodeUtf8(U"aЖ€😀"), "aЖ€😀");

    style.richText = false;
    EXPECT_EQ(Block("<b>").CharacterCount(), 3);
}

TEST_F(TextTest, AnInlineSpriteThatIsNotListedIsAnError)
{
    driver.Errors().Expect("inline sprite 1");
    // The style lists one sprite, number 0. Only the "5" is left: the tag as text would make 11
    // characters, and a placeholder for the sprite 2.
    EXPECT_EQ(Block("<sprite=1>5").CharacterCount(), 1);
}

TEST_F(TextTest, SizesAndOffsetsNest)
{
    const TextBlock block = Block("a<voffset=-0.1em><size=120%>b<size=65>c</size>d</size></voffset><size=+4>e");
    const auto& placed = block.Layout().characters;
    // Starting from 40: 120% gives 48, the plain 65 replaces it, closing that tag returns to 48,
    // and +4 is added to the restored 40.
    for (int i = 0; const float size : {40, 48, 65, 48, 44})
        EXPECT_NEAR(placed[i++].size, size, 0.001);
    // The em is that of the size in force where the offset opens: 0.1 of 40 is 4, though the
    // letter itself is drawn at 48.
    EXPECT_NEAR(placed[1].pen.y, placed[0].pen.y - 4, 0.001);
    EXPECT_EQ(placed[4].pen.y, placed[0].pen.y);
}

TEST_F(TextTest, LinesBreakAtSpacesAndHyphensAndOnlyThenInsideWords)
{
    // The space at the break stays with its line but doesn't count towards the width, so "one two
    // " fits the width of "one two".
    EXPECT_THAT(LinesOf("one two three", WidthOf("one two")), ElementsAre("one two ", "three"));
    EXPECT_THAT(LinesOf("well-known", WidthOf("well-kno")), ElementsAre("well-", "known"));
    // The hyphen of a negative number is no place to break, so the whole "-50" moves down.
    EXPECT_THAT(LinesOf("pay -50", WidthOf("pay -5")), ElementsAre("pay ", "-50"));
    EXPECT_THAT(LinesOf("mmmmm", WidthOf("mmm")), ElementsAre("mmm", "mm"));
    // Each line keeps its newline, and a text that ends in one has an empty line after it.
    EXPECT_THAT(LinesOf("a\n\nb\n", 1000), ElementsAre("a\n", "\n", "b\n", ""));
    EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 1) << "no kerning";
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFitsWithWholeWords)
{
    style.autoSize = true;
    style.align = TextAlign::Right;
    style.verticalAlign = TextVerticalAlign::Middle;
    // Measured at the full size of 40, as the box of 1000 by 1000 leaves plenty of room.
    const float width = WidthOf("Congratulations");

    EXPECT_EQ(Block("Congratulations", {width, 200}).Layout().fontSize, 40);
    // Below the smallest size the text is left too large for its box instead of shrinking further.
    EXPECT_EQ(Block("Congratulations", {10, 10}).Layout().fontSize, style.minSize);

    const TextBlock halved = Block("Congratulations", {width / 2, 200});
    // Half the width means half the size. The word shrinks as a whole, although it could have been
    // broken at 40.
    EXPECT_NEAR(halved.Layout().fontSize, 20, 0.3);
    EXPECT_NEAR(halved.Layout().Bounds().max.x, width / 2, 0.01);
    EXPECT_NEAR(halved.Layout().Bounds().Center().y, 100, 0.01);
}

TEST_F(TextTest, LinksAndCaretsAreFoundOnEveryLine)
{
    const TextBlock block =
        Block(R"(Read <link="https://a.b/?c=d">the <b>terms</b></link> now)", {WidthOf("<b>terms now"), 1000});
    ASSERT_EQ(block.Layout().lines.size(), 2);

    // A caret stands at the left edge of its character; 2 units to the right is inside the letter.
    const auto linkAtCharacter = [&](int index) { return block.LinkAt(block.CaretAt(index).Center() + Vec2(2, 0)); };
    for (int index = 0; index < block.CharacterCount(); ++index) {
        EXPECT_EQ(block.CaretIndexAt(block.CaretAt(index).Center()), index);
        // Character 8 is the space at the end of the first line. It belongs to the link's text but
        // can't be hit there.
        const bool isTrailingSpace = index == 8;
        EXPECT_EQ(linkAtCharacter(index) != nullptr, index >= 5 && index < 14 && !isTrailingSpace) << index;
    }
    EXPECT_EQ(linkAtCharacter(10)->id, "https://a.b/?c=d");
    EXPECT_EQ(linkAtCharacter(10)->text, "the terms");
    // A point far below and to the right of the text gives the place after the last character.
    EXPECT_EQ(block.CaretIndexAt({900, -900}), block.CharacterCount());
}

TEST_F(TextTest, AHugeLetterHasSharpEdgesInsideItsOutline)
{
    driver.Build(R"({"Camera": {"size": 360, "clearColor": "#0000ff"}, "TextRenderer": {"text": "l", "color": "#00ff00",
                     "style": {"size": 600, "outlineWidth": 0.05, "outlineColor": "#ff0000"}}})");
    const Bitmap frame = driver.Capture();

    std::string bands;
    std::map<char, int> widths;
    for (int x = 0; x < frame.Size().x; ++x) {
        const Pixel pixel = frame.At(x, 300);
        // A pixel counts for a colour only when it is nearly pure; blends at the edges become a
        // tilde.
        const char band = pixel.r > 240 ? 'R' : pixel.g > 240 ? 'G' : pixel.b > 240 ? 'B' : '~';
        ++widths[band];
        // Runs of one colour shrink to one letter, so the row reads as the sequence of bands that
        // it crosses.
        if (band != '~' && !bands.ends_with(band))
            bands += band;
    }
    EXPECT_EQ(bands, "BRGRB");
    // An outline of 0.05 at size 600 is 30 pixels wide, and the row crosses it on both sides of
    // the stem.
    EXPECT_NEAR(widths['R'], 2 * 30, 4);
    // Four edges are crossed, so at most six blended pixels in total leave one or two at each.
    EXPECT_LE(widths['~'], 6);
}

TEST_F(TextTest, HiddenCharactersLeaveTheOthersInPlace)
{
    class Typewriter final : public Renderer {
    public:
        Rect LocalBounds() const override { return block.DrawnBounds(); }
        void Draw(Painter& painter) override { block.Draw(painter, GetColor()); }
        TextBlock block;
    };
    auto& writer = driver.Build(R"({"Camera": {"size": 360}})").Add<Typewriter>();
    style.align = TextAlign::Center;
    writer.block = Block("<b>ab</b><sprite=0>c", {300, 100});

    // Finds the first and last bright columns, counted from x 640, where the block's left edge at
    // world x 0 lies. Some ink has to be there, as both ends are read from the set.
    const auto inkedColumns = [&] {
        const Bitmap frame = driver.Capture();
        std::set<int> columns;
        for (int x = 640; x < 940; ++x)
            for (int row = 260; row < 310; row += 3)
                if (frame.At(x, row).r > 127)
                    columns.insert(x - 640);
        return std::pair(*columns.begin(), *columns.rbegin());
    };
    const auto [left, right] = inkedColumns();
    EXPECT_NEAR(right, writer.block.CaretAt(4).min.x, 5);

    writer.block.SetVisibleCharacters(2);
    // The text is centred, so its left edge would move if the layout counted only the visible
    // characters.
    EXPECT_EQ(inkedColumns().first, left);
    EXPECT_NEAR(inkedColumns().second, writer.block.CaretAt(2).min.x, 5);
}

TEST_F(TextTest, ACountersDigitsAreMadeWithTheFontAndALetterWhenFirstDrawn)
{
    Font font(Assets::Current().Read(AssetKind::Font, ArtSource::DefaultFontName));
    // Asking for a glyph's image is what makes it. The result is a copy of the page's pixels, so
    // two calls can be compared; the text must have at least one glyph, or there is no page to
    // read.
    const auto pixelsOfPage = [&](std::u32string_view text) {
        const Texture* page = nullptr;
        for (const ShapedGlyph& glyph : font.Shape(text))
            page = font.Image(glyph.id).page;
        const Bitmap pixels = page->Pixels();
        return std::vector(pixels.Bytes().begin(), pixels.Bytes().end());
    };
    const auto made = pixelsOfPage(U"0");
    // The first digit brought the other digits and the signs along, so drawing them later changes
    // nothing on the page.
    EXPECT_EQ(pixelsOfPage(U"123456789/:+"), made);
    EXPECT_NE(pixelsOfPage(U"Q"), made);
}

} // namespace
} // namespace engine
