/*
 * Builds tiny pieces of content in a scratch folder and checks what comes out: atlas pages,
 * configs, packs, films and the problems that are told. The Content tests write sources with
 * Write, call Build, whose result is empty when nothing is wrong, and read pages back with Pages
 * and PixelOf. A test may build several times over the same folders, so a later build meets the
 * output and the cache of the earlier ones. The island drawing and the sounds are tested by direct
 * calls, without a build.
 */
#include "pipeline/art/drawings.h"
#include "pipeline/base/text.h"
#include "pipeline/build.h"
#include "pipeline/sound/tools.h"
#include "pipeline/video/island_drawing.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace pipeline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rgba = std::array<int, 4>;

constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};

std::string Svg(std::string_view attributes, std::string_view body)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
}

std::string Square(int side, std::string_view fill, std::string_view attributes = "")
{
    return Svg(fmt::format(R"(width="{0}" height="{0}" {1})", side, attributes),
               fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", fill));
}

/// A small film of one second, four frames, over black.
std::string Film(std::string_view layers)
{
    return fmt::format(R"({{"size": [64, 32], "framesPerSecond": 4, "seconds": 1, "quality": 30,
                             "background": "#000000", "layers": [{}]}})",
                       layers);
}

class Content : public testing::Test {
protected:
    Content()
    {
        // These give var(--red) and var(--blue) the values of Red and Blue, which the pixel checks
        // compare with.
        Write("palette.json", R"({"red": "#ff0000", "blue": "#0000ff"})");
        Write("languages.json", R"({"en": "English", "ru": "Russian"})");
        Write("fonts.json", "{}");
    }

    void Write(const Path& name, std::string_view text) { WriteFile(options.source / name, text); }
    std::set<std::string> Build() { return BuildContent(options); }

    nlohmann::json Pages() { return nlohmann::json::parse(ReadFile(group / "group.json"))["pages"]; }

    /// The page's pixel at a place in a sprite, given as a fraction of its size.
    Rgba PixelOf(const std::string& name, double u, double v, int screenHeight = LayoutHeight)
    {
        for (const auto& page : Pages()) {
            for (const auto& sprite : page["sprites"]) {
                if (sprite["name"] != name)
                    continue;
                const std::string file = fmt::format("{}@{}.page", page["file"].get<std::string>(), screenHeight);
                const auto raster = engine::Raster::Decode(ReadFile(group / file));
                const std::array<double, 4> rect = sprite["rect"];
                // The rect is in the units of the page's size, and the raster may be larger or
                // smaller. If a page of 700 units is 1400 pixels wide, the scale is 2, and the
                // middle of a sprite 100 wide at 12 is read at (12 + 50) * 2 = 124.
                const double scale = raster.width / page["size"][0].get<double>();
                const std::uint8_t* pixel =
                    raster.At(int((rect[0] + u * rect[2]) * scale), int((rect[1] + v * rect[3]) * scale));
                return {pixel[0], pixel[1], pixel[2], pixel[3]};
            }
        }
        throw std::runtime_error("no sprite " + name);
    }

    // The order of these members matters: options are made from folder, and group from options.
    ScratchFolder folder;
    BuildOptions options{folder / "source", folder / "output", folder / "cache", {720, 1080, 2160}};
    Path group = options.output / "groups/gui";
};

TEST_F(Content, SpritesKeepTheirPlaceAndEdgeOnEveryScreen)
{
    Write("art/gui/a/odd.svg", Square(41, "var(--red)", R"(data-pivot="0.5 0" data-border="1 2 3 4")"));
    Write("art/gui/a/deep/soft.svg", Square(100, "var(--blue)", R"(data-density="0.5")"));
    Write("art/gui/a/even.svg", Square(40, "var(--blue)"));
    Write("art/gui/a/big.svg", Square(700, "var(--red)"));
    ASSERT_THAT(Build(), IsEmpty());

    for (const int screenHeight : options.screenHeights) {
        // The places at -0.05 and 1.05 lie outside the sprite, where its edge must go on in the
        // same colour. For soft, 100 wide at 12, the first is 5 units out and so at 7, still
        // inside the page.
        for (const double place : {-0.05, 0.5, 1.05}) {
            EXPECT_EQ(PixelOf("odd", place, place, screenHeight), Red);
            EXPECT_EQ(PixelOf("even", place, place, screenHeight), Blue);
            EXPECT_EQ(PixelOf("soft", place, place, screenHeight), Blue);
        }
    }
    const nlohmann::json pages = Pages();
    // Big has a page of just its own size, soft has one to itself too, and even and odd share the
    // third.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0]["size"].dump(), "[700,700]");
    EXPECT_EQ(pages[1]["sprites"][0]["rect"].dump(), "[12,12,100,100]");
    EXPECT_EQ(pages[2]["sprites"][1]["pivot"].dump(), "[0.5,0]");
    EXPECT_EQ(pages[2]["sprites"][1]["border"].dump(), "[1,2,3,4]");
}

TEST_F(Content, AFullAtlasGoesOnToAnotherPage)
{
    options.screenHeights = {720};
    // The last tile alone is blue, so reading blue from it shows that its entry names the right
    // page.
    for (int number = 0; number < 10; ++number)
        Write(fmt::format("art/gui/a/tile{}.svg", number), Square(600, number < 9 ? "red" : "blue"));
    ASSERT_THAT(Build(), IsEmpty());
    EXPECT_EQ(Pages().size(), 2);
    EXPECT_EQ(PixelOf("tile9", 0.5, 0.5, 720), Blue);
}

TEST_F(Content, TintsReachSharedDefinitionsAndReusedDrawings)
{
    Write("art/defs.svg",
          Svg("", R"svg(<linearGradient id="flat-tint"><stop stop-color="var(--tint)"/></linearGradient>)svg"));
    Write("art/gui/a/_part.svg",
          Svg(R"(width="5" height="5")", R"svg(<rect id="own" width="5" height="5" fill="url(#flat-tint)"/>)svg"));
    // Three copies stand side by side, each 20 wide: the first and the last take the tint of the
    // whole, and the middle one has a blue of its own. The last is the bare 5 by 5 rectangle,
    // enlarged 4 times and moved to 40. The id "own" is used in both files, and the two must not
    // be mixed up.
    Write("art/gui/a/pair.svg", Svg(R"(width="60" height="20" data-tints="red cold=blue")", R"(
        <use id="own" href="_part.svg" width="20" height="20"/>
        <use href="_part.svg" x="20" width="20" height="20" data-tint="blue"/>
        <use href="_part.svg#own" transform="matrix(4 0 0 4 40 0) "/>)"));
    ASSERT_THAT(Build(), IsEmpty());

    // On a width of 60 these read at 18, 30 and 54, one in each copy. The 18 also shows that the
    // part, 5 wide, was stretched to 20.
    EXPECT_EQ(PixelOf("pair_red", 0.3, 0.9), Red);
    EXPECT_EQ(PixelOf("pair_red", 0.5, 0.9), Blue);
    EXPECT_EQ(PixelOf("pair_red", 0.9, 0.9), Red);
    EXPECT_EQ(PixelOf("pair_cold", 0.3, 0.9), Blue);
    // There is one sprite for each tint, and none for _part.svg.
    EXPECT_EQ(Pages()[0]["sprites"].size(), 2);
}

TEST_F(Content, ARebuildFollowsEditsAndTouchesNothingElse)
{
    Write("art/gui/a/one.svg", Square(10, "var(--red)"));
    Write("art/gui/b/two.svg", Square(10, "var(--blue)"));
    Write("templates/expansion_7/Event.json", "{}");
    ASSERT_THAT(Build(), IsEmpty());
    EXPECT_THAT(ReadFile(options.output / "packs/expansion_7.zip"),
                AllOf(HasSubstr("expansion_7/group.json"), HasSubstr("expansion_7/templates/Event.json")));
    // The page of atlas b holds two.svg, which has no red in it, so the change of the palette must
    // leave its file alone.
    const Path untouched = group / (Pages()[1]["file"].get<std::string>() + "@720.page");
    const auto written = last_write_time(untouched);
    const std::size_t fileCount = FindFiles(group).size();

    Write("palette.json", R"({"red": "#0f0", "blue": "#0000ff"})");
    remove(options.source / "templates/expansion_7/Event.json");
    ASSERT_THAT(Build(), IsEmpty());

    EXPECT_EQ(PixelOf("one", 0.5, 0.5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(last_write_time(untouched), written);
    // The same number of files means that no old page stays behind beside the new one.
    EXPECT_EQ(FindFiles(group).size(), fileCount);
    EXPECT_FALSE(exists(options.output / "packs/expansion_7.zip"));
}

TEST_F(Content, ABrokenSourceIsNamedWithItsReasonUntilItIsMended)
{
    const std::string sized = R"(width="9" height="9")";
    // Each case is one broken file and a piece of the reason that the build must give. In the
    // second tune the bar CDE has 3 quarter notes where 4/4 asks for 4; the border's two fives
    // make 10 on a square of 9; and the film's width of 65 is not even.
    const struct {
        const char* file;
        std::string text;
        const char* reason;
    } cases[] = {
        {"art/gui/a/x.svg", "<svg>\n<g></svg>", "line 2"},
        {"art/gui/a/x.svg", Svg("", ""), "width"},
        {"art/gui/a/x.svg", Square(9, "var(--mauve)"), "no colour \"mauve\""},
        {"art/gui/a/x.svg", Square(9, "url(#lost)"), "id \"lost\""},
        {"art/gui/a/x.svg", Square(9, "red", R"(data-border="5 0 5 0")"), "data-border"},
        {"art/gui/a/x.svg", Svg(sized, R"(<use href="lost.svg"/>)"), "no drawing \"lost.svg\""},
        {"art/gui/a/x.svg", Svg(sized, R"(<use href="x.svg"/>)"), "circle"},
        {"art/gui/a/x.svg", Svg(sized, "<filter><feDropShadow/></filter>"), "url(#shadow)"},
        {"art/gui/x.svg", Square(9, "red"), "art/GROUP/ATLAS"},
        {"art/gui/b/good.svg", Square(9, "red"), "taken by"},
        {"templates/X.json", R"({"a": 1, "a": 2})", "twice"},
        {"config/x.json", "{\n\"a\": }", "line 2"},
        {"templates/X.json", std::string(100'000, '[') + std::string(100'000, ']'), "nested more than 128"},
        {"terms/x.json", R"({"Day": {"en": "Day"}})", "\"Day\" has no \"ru\""},
        {"terms/x.json", R"({"Day": {"en": "Day {0}", "ru": "День"}})", "marks"},
        {"sound/x.abc", "X:1\nK:C\nC & [ ^^^", "Error"},
        {"sound/x.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF | CDEF |\n", "time units"},
        {"sound/x.sox", "synth 1 kazoo", "sox failed"},
        {"sound/x.sox", "synth 1 sine 440 vol 0", "nothing to hear"},
        {"video/x.json", Film(R"({"picture": "lost", "keys": [[0, 0, 0]]})"), "no picture \"lost\""},
        {"video/x.json", Film(R"({"picture": "good", "keys": [[1, 0, 0], [0, 0, 0]]})"), "rising time"},
        {"video/x.json", R"({"size": [65, 32], "framesPerSecond": 4, "seconds": 1, "quality": 30,
                             "background": "#000000", "layers": []})",
         "even"},
    };
    Write("art/defs.svg", Svg("", ""));
    // Two cases need this drawing: the second good.svg finds its name taken, and the film whose
    // times fall needs a picture that exists, so that the times alone are wrong.
    Write("art/gui/a/good.svg", Square(9, "red"));
    for (const auto& [file, text, reason] : cases) {
        Write(file, text);
        // One matcher in ElementsAre asks for exactly one problem, so a broken source must not
        // drag others along.
        EXPECT_THAT(Build(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
        // Nothing has changed since the last build, yet the problem must be told again and not be
        // lost to the cache.
        EXPECT_THAT(Build(), testing::SizeIs(1)) << reason;
        remove(options.source / file);
        EXPECT_THAT(Build(), IsEmpty());
    }
}

TEST_F(Content, WorldSpritesAreMeasuredForTheDefaultPackAndMustBeDrawn)
{
    Write("art/defs.svg", Svg("", ""));
    // At 2 pixels to a unit, 64 by 128 pixels measure 32 by 64 units, and the pivot is at 0.5 * 32
    // = 16 and 0.1 * 64 = 6.4.
    Write("art/default_keyObjects/world_sorted/deco_palm_0.svg",
          Svg(R"(width="64" height="128" data-ppu="2" data-pivot="0.5 0.1")", ""));
    Write("art/default_keyObjects/TilesAtlas/tile_sand_0.svg", Svg(R"(width="128" height="64" data-ppu="2")", ""));
    Write("config/state.json", R"({"expansionsData": {"Expansions": [{"id": "expansion_1"}]}})");
    Write("config/world/tiles.json", R"({ "Tiles" :[{"Name": "tile_sand_0"}]})");
    // The editor's automatic saves lie beside the world's files, and are not shipped.
    Write("config/world/auto_save_5.3.2021_9.7.2/tiles.json", R"({ "Tiles" :[]})");
    const Path placed = "config/world/sortObjects.json";
    Write(placed, R"({ "SortObjects" :[{"Name": "deco_palm_0"}]})");
    ASSERT_THAT(Build(), IsEmpty());

    const Path configs = options.output / "groups/configs/config";
    // The file is shipped character for character, and without its world folder. Had the automatic
    // save been taken as well, its empty list could stand here instead.
    EXPECT_EQ(ReadFile(configs / "tiles.json"), R"({ "Tiles" :[{"Name": "tile_sand_0"}]})");
    const auto records = nlohmann::json::parse(ReadFile(configs / "expansionsAssets.json"));
    const auto& pack = records["ExpansionsModel"]["ExpansionAssetsModels"].at(0);
    EXPECT_EQ(pack["ExpansionId"], "expansion_1");
    ASSERT_EQ(pack["Assets"].size(), 1);
    const auto& palm = pack["Assets"][0];
    EXPECT_EQ(palm["Name"], "deco_palm_0");
    EXPECT_EQ(palm["Width"], 32);
    EXPECT_EQ(palm["Height"], 64);
    EXPECT_DOUBLE_EQ(palm["Pivot"]["x"].get<double>(), 16);
    EXPECT_NEAR(palm["Pivot"]["y"].get<double>(), 6.4, 1e-9);

    Write(placed, R"({ "SortObjects" :[{"Name": "deco_palm_0"}, {"Name": "deco_lost_0"}]})");
    EXPECT_THAT(Build(),
                ElementsAre(AllOf(HasSubstr("sortObjects.json"), HasSubstr("SortObjects[1]"),
                                  HasSubstr("\"deco_lost_0\" is not in art/default_keyObjects/world_sorted/"))));
    // The faulty sortObjects.json is still there, so this build tells of it as well, and Contains
    // looks for the new problem among the rest. The lost part is the one at index 1; gulls at
    // index 0 has UseModel set.
    Write("config/world/keyObjects.json", R"({ "KeyObjects" :[{"KeyObjectUpgradeModels": [{"UpgradeVisualModels": [
        {"UpgradeComponentModels": [{"SpriteName": "gulls", "UseModel": true}, {"SpriteName": "ko_lost_s0_walls"}]}]}]}]})");
    EXPECT_THAT(Build(),
                testing::Contains(AllOf(HasSubstr("UpgradeComponentModels[1]"), HasSubstr("ko_lost_s0_walls"))));
}

TEST_F(Content, AFilmIsComposedOfPicturesAndEncodedIntoTheCoreGroup)
{
    Write("art/defs.svg", Svg("", ""));
    Write("art/gui/a/good.svg", Square(9, "red"));
    Write("video/intro.json", Film(R"({"picture": "good", "keys": [[0, -500, 0, 2], [1, 500, 0, 2, 0.5, 90]]})"));
    ASSERT_THAT(Build(), IsEmpty());

    const std::string film = ReadFile(options.output / "groups/core/intro.ogv");
    // An Ogg file begins with OggS, and the name theora stands in the header of its video stream.
    EXPECT_TRUE(film.starts_with("OggS"));
    EXPECT_NE(film.find("theora"), std::string::npos);
    const auto files = nlohmann::json::parse(ReadFile(options.output / "groups/core/group.json"))["files"];
    // The dump has no spaces and sorts the keys by name, so the expected text must be written in
    // that order.
    EXPECT_THAT(files.dump(), HasSubstr(R"({"file":"intro.ogv","kind":"Video","name":"intro"})"));
}

/// The island of a film lays its ground, where a building's own tiles replace those beneath them, then its decorations
/// and the parts of each building's first look from the back to the front, each by its pivot, a mirrored one flipped
/// in place.
TEST_F(Content, AFilmsIslandIsDrawnFromTheWorldsOwnPicturesFromTheBackToTheFront)
{
    Write("art/defs.svg", Svg("", ""));
    for (const char* tile : {"tile_sand_0", "tile_grass_0"})
        Write(fmt::format("art/default_keyObjects/TilesAtlas/{}.svg", tile), Square(64, "red", R"(data-ppu="2")"));
    Write("art/default_keyObjects/world_sorted/deco_palm_0.svg",
          Svg(R"(width="64" height="128" data-ppu="2" data-pivot="0.5 0.1")", ""));
    for (const char* part : {"ko_hut_s0_walls", "ko_hut_s0_roof", "ko_hut_s1_walls"})
        Write(fmt::format("art/default_keyObjects/world_sorted/{}.svg", part),
              Svg(R"(width="100" height="80" data-ppu="2" data-pivot="0.5 0")", ""));
    Write("config/world/tiles.json", R"({"Tiles": [
        {"Name": "tile_grass_0", "Position": {"x": 0, "y": 0}, "IndexSource": {"x": 0, "y": 0}},
        {"Name": "tile_sand_0", "Position": {"x": 32, "y": 16}, "IndexSource": {"x": 1, "y": 0}}]})");
    Write("config/world/sortObjects.json", R"({"SortObjects": [
        {"Name": "deco_palm_0", "Position": {"x": 40, "y": -10}, "Scale": {"x": -1, "y": 1}},
        {"Name": "deco_palm_0", "Position": {"x": 10, "y": 20}, "Scale": {"x": 1, "y": 1}}]})");
    // The hut lays grass at index (1, 0), where the world has sand, so no sand may be drawn. Its
    // second upgrade is there to be left out: ko_hut_s1_walls must not appear. Standing at (20,
    // 0), the parts of 100 by 80 pixels are placed at (20 + 64) * 2 - 50 = 118 and (64 - 0) * 2 -
    // 80 = 48.
    Write("config/world/keyObjects.json", R"({"KeyObjects": [{"Position": {"x": 20, "y": 0}, "KeyObjectUpgradeModels": [
        {"UpgradeVisualModels": [{"UpgradeTileModels": [
            {"Name": "tile_grass_0", "Position": {"x": 32, "y": 16}, "IndexSource": {"x": 1, "y": 0}}],
         "UpgradeComponentModels": [{"SpriteName": "ko_hut_s0_walls", "Scale": {"x": 1, "y": 1}},
                                    {"SpriteName": "ko_hut_s0_roof", "Scale": {"x": 1, "y": 1}}]}]},
        {"UpgradeVisualModels": [{"UpgradeComponentModels": [{"SpriteName": "ko_hut_s1_walls", "Scale": {"x": 1, "y": 1}}]}]}]}]})");
    Problems problems;
    const std::vector<Picture> art = Drawings(options.source, problems).Expand(problems);

    const std::string island = IslandDrawing(options.source, art, {-64, -32, 128, 64});
    // The view goes from (-64, -32) to (128, 64), so it is 192 by 96 units, and 384 by 192 at 2
    // pixels to a unit.
    EXPECT_THAT(island, HasSubstr(R"(width="384" height="192")"));
    const std::regex use(
        R"svg(<use href="(\w+)\.svg" x="([-\d.]+)" y="([-\d.]+)"[^>]*?( transform="scale\(-1 1\)")?/>)svg");
    std::vector<std::string> drawn;
    // The matches point into island, so it has to be a named string that outlives the loop.
    for (auto match = std::sregex_iterator(island.begin(), island.end(), use); match != std::sregex_iterator(); ++match)
        drawn.push_back(fmt::format("{} {} {}{}", (*match)[1].str(), (*match)[2].str(), (*match)[3].str(),
                                    (*match)[4].matched ? " mirrored" : ""));
    // A palm at (10, 20) has its pivot at (148, 88) of the drawing, a tenth of the way up its 128 pixels; the mirrored
    // one at (40, -10) is flipped about the left edge, and so placed at minus its right edge.
    EXPECT_THAT(drawn, ElementsAre("tile_grass_0 160.0 64.0", "tile_grass_0 96.0 96.0", "deco_palm_0 116.0 -27.2",
                                   "ko_hut_s0_walls 118.0 48.0", "ko_hut_s0_roof 118.0 48.0",
                                   "deco_palm_0 -240.0 32.8 mirrored"));

    Write("config/world/sortObjects.json",
          R"({"SortObjects": [{"Name": "deco_lost_0", "Position": {"x": 0, "y": 0}, "Scale": {"x": 1, "y": 1}}]})");
    // EXPECT_THROW looks at the type alone, so the message is checked inside and the error is
    // thrown on for it.
    EXPECT_THROW(
        {
            try {
                IslandDrawing(options.source, art, {-64, -32, 128, 64});
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr("deco_lost_0"));
                throw;
            }
        },
        std::runtime_error);
}

TEST(Sound, ALoopKeepsItsLengthAndRingsOnIntoItsStart)
{
    // One second of rest, then a bell that rings for longer than the second that is left.
    Wave wave = PlayTune("X:1\nL:1/4\nQ:1/4=60\nK:C\n%%MIDI program 14\nz c\n");
    const auto loudestOfStart = [&] {
        return std::ranges::max(std::span(wave.frames).first(Wave::FramesPerSecond / 10))[0];
    };
    wave.Normalise(0);
    EXPECT_LT(loudestOfStart(), 0.001);
    // At 60 quarter notes a minute z and c last a second each, so the loop is 2 seconds long. What
    // rings beyond them must be heard at the start, which was silent.
    wave.WrapAround(2);
    EXPECT_EQ(wave.frames.size(), 2 * Wave::FramesPerSecond);
    EXPECT_GT(loudestOfStart(), 0.01);
}

TEST(Sound, QuietAndLoudSourcesComeOutAlikeAndNeverClip)
{
    const auto peak = [](const char* recipe, double gainDecibels) {
        Wave wave = Synthesise(recipe);
        wave.Normalise(gainDecibels);
        return std::ranges::max(wave.frames)[0];
    };
    const float usual = peak("synth 0.5 sine 440", 0);
    EXPECT_NEAR(peak("synth 0.5 sine 440 vol 0.01", 0), usual, 0.001);
    // A gain of -6 decibels is a factor of 10^(-6/20), about 0.501, so the peak halves within the
    // tolerance.
    EXPECT_NEAR(peak("synth 0.5 sine 440", -6), usual / 2, 0.001);
    // A gain of 40 decibels is a factor of 100, yet the peak must stay below 1.
    EXPECT_LT(peak("synth 0.5 sine 440", 40), 1);
}

} // namespace
} // namespace pipeline
