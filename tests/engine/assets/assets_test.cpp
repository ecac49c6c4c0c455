/*
 * Exercises the asset store against a small group written to a temporary folder, then against the
 * installed content. The fixture writes a manifest, an atlas page at three resolutions and two
 * templates, and opens Assets on that folder. Tests then rewrite or delete those files to tell
 * what is held in memory from what is read again. Group loading runs on the workers, so a test
 * drains them before it looks at the outcome.
 */
#include "engine/assets/assets.h"
#include "engine/assets/group_manifest.h"

#include "engine/assets/asset_codecs.h"
#include "engine/assets/localization.h"
#include "engine/assets/raster.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/storage/byte_stream.h"
#include "engine/workers/workers.h"
#include "support/core/error_watch.h"
#include "support/core/temporary_folder.h"
#include "support/engine/make_zip.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <fstream>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The doubled braces are fmt's escapes for literal ones; the name fills both the asset's name and
// its file.
std::string ManifestOfTemplate(std::string_view name)
{
    return fmt::format(R"({{"screenHeights": [1080], "pages": [],
        "files": [{{"kind": "Template", "name": "{0}", "file": "{0}.json"}}]}})",
                       name);
}

/// All that an opened asset gives, a small piece at a time.
std::string ReadPieces(ByteStream& stream)
{
    std::string bytes;
    // Smaller than most contents, so that longer assets take several reads. A count of zero marks
    // the end, and a short last piece adds just the bytes it holds.
    std::array<char, 3> piece;
    while (const std::size_t count = stream.Read(piece))
        bytes.append(piece.data(), count);
    return bytes;
}

class AssetsTest : public testing::Test {
protected:
    // The files must be in place before Assets is built on the folder. The manifest gives the
    // page's size as 90 by 60, which is the 1080 picture; the other two are the same page scaled
    // by 2/3 and by 2.
    AssetsTest()
    {
        Write("groups/gui/group.json", R"({"screenHeights": [720, 1080, 2160],
            "pages": [{"atlas": "kit", "file": "kit", "size": [90, 60], "repeat": false, "sprites": [
                {"name": "button", "rect": [6, 12, 40, 20], "pivot": [0.5, 0], "border": [1, 2, 3, 4], "ppu": 10},
                {"name": "badge", "rect": [50, 6, 20, 20], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "ppu": 1,
                 "outline": [0.5, 0, 1, 0.5, 0.5, 1, 0, 0.5]}]}],
            "files": [{"kind": "Template", "name": "A", "file": "A.json"},
                      {"kind": "Template", "name": "B", "file": "B.json"}]})");
        Write("groups/gui/kit@720.page", Raster::Transparent(60, 40).Encode());
        Write("groups/gui/kit@1080.page", Raster::Transparent(90, 60).Encode());
        Write("groups/gui/kit@2160.page", Raster::Transparent(180, 120).Encode());
        Write("groups/gui/A.json", "{}");
        Write("groups/gui/B.json", "{}");
        assets.emplace(folder.Path());
    }

    // Creates missing parent folders and replaces an existing file, which lets a test damage
    // content after Assets has opened it. Binary mode keeps the bytes exact on each platform.
    void Write(const std::filesystem::path& name, std::string_view bytes)
    {
        create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    support::ErrorWatch errors;
    support::TemporaryFolder folder;
    Workers workers;
    // Optional so that a test can destroy it early. As the last member it also goes first, while
    // the workers and the folder still exist.
    std::optional<Assets> assets;
};

TEST_F(AssetsTest, AFieldNamesASprite)
{
    const auto sprites = ReadJson<std::vector<SpritePtr>>(R"(["button", null])", "Window.json");
    // The manifest measures from the top of the page, the sprite from the bottom: with a height of
    // 60, y 12 and height 20 become 60 - 12 - 20 = 28 up to 48.
    EXPECT_EQ(sprites[0]->rect, (Rect{{6, 28}, {46, 48}}));
    // 40 by 20 pixels at 10 per unit make 4 by 2 units, and the pivot at the middle of the lower
    // edge puts x from -2 to 2 and y from 0 to 2.
    EXPECT_EQ(sprites[0]->Bounds(), (Rect{{-2, 0}, {2, 2}}));
    EXPECT_EQ(sprites[0]->border, (Border{1, 2, 3, 4}));
    EXPECT_TRUE(sprites[0]->outline.empty());
    EXPECT_THAT(assets->GetSprite("badge")->outline,
                ElementsAre(Vec2(0.5f, 0), Vec2(1, 0.5f), Vec2(0.5f, 1), Vec2(0, 0.5f)));
    // A sprite is drawn as a fan of its outline's corners, so a damaged page names no line or too many corners.
    for (const char* outline :
         {"[0, 0, 1, 0]", "[0, 0, 1, 0, 1]", "[0,0, 1,0, 1,1, 0,1, 0,0, 1,0, 1,1, 0,1, 0,0, 1,0, 1,1, 0,1, 0,0]"})
        EXPECT_ANY_THROW(ReadJson<GroupManifest::Picture>(
            fmt::format(R"({{"name": "a", "rect": [0, 0, 1, 1], "pivot": [0, 0], "border": [0, 0, 0, 0], "ppu": 1,
                             "outline": {}}})",
                        outline),
            "group.json"))
            << outline;
    EXPECT_EQ(sprites[1], nullptr);
    EXPECT_EQ(assets->FindInAtlas("kit", "button"), sprites[0]);
    EXPECT_EQ(assets->FindInAtlas("other", "button"), nullptr);
    // Names belong to a kind: "button" exists as a sprite, but that does not make it a texture.
    EXPECT_THROW(assets->GetTexture("button"), AssetError);

    // The message has to name the file, the place within it and the unknown name, so that a typing
    // error in content can be found.
    EXPECT_THAT([] { ReadJson<std::vector<SpritePtr>>(R"(["buton"])", "Window.json"); },
                ThrowsMessage<JsonError>(HasSubstr("Window.json: [0]: there is no Sprite \"buton\"")));
}

TEST_F(AssetsTest, PagesFollowTheScreenAndADamagedOneIsOnlyLogged)
{
    // The same texture is kept throughout; a change of screen height swaps the pixels behind it.
    const TexturePtr texture = assets->GetSprite("button")->texture;
    // Width tells which page was taken. 768 still uses the 720 page, but 900 and 1440 move up to
    // the next larger one; heights beyond the range get the smallest or largest page.
    for (const auto [screenHeight, width] : {std::pair{480, 60}, {768, 60}, {900, 90}, {1440, 180}, {4320, 180}}) {
        assets->SetScreenHeight(screenHeight);
        EXPECT_EQ(texture->Pixels().Size().x, width) << screenHeight;
    }

    const std::string page = Raster::Transparent(180, 120).Encode();
    Write("groups/gui/kit@2160.page", page.substr(0, page.size() - 1));
    errors.Expect("kit@2160.page");
    // The texture outlives its Assets. Its pixels are then read again from the page that is now
    // one byte short, which logs an error and gives an image one pixel wide instead of throwing.
    assets.reset();
    EXPECT_EQ(texture->Pixels().Size().x, 1);
}

TEST_F(AssetsTest, ALoadedGroupNeedsNoDiskUntilItIsUnloaded)
{
    std::vector<float> progress;
    const Task<> loading = assets->LoadGroup("gui", [&](float fraction) { progress.push_back(fraction); });
    EXPECT_FALSE(loading.IsDone());
    // Asked for while the group is still loading. The finished load must keep this document rather
    // than put a second copy in its place.
    const auto askedMeanwhile = assets->GetJson(AssetKind::Template, "A");
    workers.Drain();
    loading.Result();
    EXPECT_THAT(progress, ElementsAre(0, 0.5f, 1));
    EXPECT_EQ(assets->GetJson(AssetKind::Template, "A"), askedMeanwhile);

    // With the file gone, B can come only from memory; after UnloadGroup the same request has to
    // go to disk and fails.
    remove(folder / "groups/gui/B.json");
    EXPECT_NO_THROW(assets->GetJson(AssetKind::Template, "B"));
    assets->UnloadGroup("gui");
    EXPECT_THROW(assets->GetJson(AssetKind::Template, "B"), AssetError);

    // B.json is still missing. LoadGroup itself does not throw: the error waits in the task until
    // Result is called.
    const Task<> failing = assets->LoadGroup("gui");
    workers.Drain();
    EXPECT_THROW(failing.Result(), AssetError);
    EXPECT_TRUE(assets->LoadGroup("nothing").IsDone());
}

TEST_F(AssetsTest, APackReplacesItsGroupUnlessItIsDamaged)
{
    const std::string pack = support::MakeZip({{"gui/group.json", ManifestOfTemplate("C")}, {"gui/C.json", "[]"}});
    // One archive is cut in half, the other is whole but holds a broken manifest. Either way the
    // mount must fail without disturbing the group already there.
    for (const std::string& damaged : {pack.substr(0, pack.size() / 2), support::MakeZip({{"gui/group.json", "{"}})}) {
        Write("pack.zip", damaged);
        EXPECT_ANY_THROW(assets->MountPack(folder / "pack.zip"));
        EXPECT_THAT(assets->Names(AssetKind::Template), ElementsAre("A", "B"));
    }

    Write("pack.zip", pack);
    // Left running on purpose: what this load of the old group brings in must not return A and B
    // after the pack has replaced them.
    assets->LoadGroup("gui");
    EXPECT_EQ(assets->MountPack(folder / "pack.zip"), "gui");
    workers.Drain();
    EXPECT_THAT(assets->Names(AssetKind::Template), ElementsAre("C"));
    EXPECT_EQ(assets->Read(AssetKind::Template, "C"), "[]");
    const auto opened = assets->Open(AssetKind::Template, "C");
    EXPECT_EQ(opened->Size(), 2u);
    EXPECT_EQ(ReadPieces(*opened), "[]");
}

TEST_F(AssetsTest, TermsFollowTheLanguage)
{
    Write("terms/English.json", R"({"Score": "{1} of {0} {2} {x} }{"})");
    Write("terms/Russian.json", R"({"Score": "{1} из {0}"})");
    Localization localization(folder.Path());
    int changes = 0;
    localization.LanguageChanged.Connect([&] { ++changes; });

    // Inserted text is not expanded again, so the argument "{0}" survives. A number without an
    // argument, a name in braces and stray braces stay as written.
    EXPECT_EQ(Translate("Score", 10, "{0}"), "{0} of 10 {2} {x} }{");
    // From the terms folder this path leads to a JSON file that exists, yet it is refused, because
    // a language is a name and not a path.
    EXPECT_FALSE(localization.SetLanguage("../groups/gui/A"));
    EXPECT_TRUE(localization.SetLanguage("Russian"));
    EXPECT_TRUE(localization.SetLanguage("Russian"));
    // Setting the current language again succeeds but raises no signal.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Translate("Score", 10, 3), "3 из 10");

    errors.Expect("no term \"Lost\"");
    EXPECT_EQ(Translate("Lost"), "Lost");
}

TEST(InstalledContent, EveryAssetCanBeMade)
{
    const support::ErrorWatch errors;
    Assets assets;
    // A set, since many sprites can share one page and each page needs decoding once.
    std::set<TexturePtr> pages;
    for (const std::string& name : assets.Names(AssetKind::Sprite))
        pages.insert(assets.GetSprite(name)->texture);
    // A damaged page is logged, not thrown, which is why the ErrorWatch above has to be in place
    // by now.
    for (const TexturePtr& page : pages)
        page->Pixels();
    for (const std::string& name : assets.Names(AssetKind::Shader))
        assets.GetMaterial(name);
    for (const std::string& name : assets.Names(AssetKind::Sound))
        EXPECT_GT(assets.FindSound(name)->LengthSeconds(), 0) << name;
    // Without this, an empty installation would pass the loops above.
    EXPECT_FALSE(pages.empty());
    EXPECT_NO_THROW(assets.GetFont(ArtSource::DefaultFontName));
}

} // namespace
} // namespace engine
