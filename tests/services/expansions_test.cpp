/*
 * Runs the whole game against a local server that offers three map packs, and checks when their
 * bundles are fetched, opened, asked for again or left alone. Packs fills the server's folder
 * before any run exists and leaves Configure in the options to put the packs into a run's config.
 * A test then starts the game, lets a quest set the downloads off or loads groups directly, and
 * reads the outcome from the recorded requests, the mounted data and the window's labels. Files
 * can be published anew between steps, and later requests meet the new content.
 */
#include "core/resources/resource_manager.h"
#include "engine/assets/assets.h"
#include "engine/net/http_client.h"
#include "engine/ui/label.h"
#include "model/config/system_model.h"
#include "model/story/quest_model.h"
#include "services/services_fixture.h"
#include "services/updates/expansion_controller.h"
#include "support/engine/make_zip.h"

namespace game {
namespace {

using enum Expansions;
using sandbox::ServerFault;
using testing::ElementsAre;

constexpr auto BundleError = "Expansion bundle load";

/// A phone, with three packs to get: one of two bundles, one of one, and one of none.
class Packs : public support::ServicesTest {
protected:
    Packs()
    {
        options.sandbox.isDesktop = false;
        options.prepare = Configure;
        for (const char* name : {"beach", "cove", "hotel"})
            PublishFile(name + std::string(".zip"), Bundle(name));
        PublishList("beach.zip");
    }

    static void Configure()
    {
        for (const Expansions pack : {expansion_2, expansion_3, expansion_4}) {
            const auto model = std::make_shared<ExpansionMapModel>();
            Config().ExpansionsModel.Expansions.push_back(model);
            model->ExpansionId = EnumName(pack);
            model->Order = static_cast<int>(pack);
            // A part of the map says how far the camera may go over it.
            model->Top = 2000;
            model->Bottom = -200;
            model->Right = 4000;
            model->Left = -200;
        }
    }

    /// Holds one data file, of its own name.
    static std::string Bundle(const std::string& name)
    {
        // Doubled braces are how fmt writes single ones. For "beach" the archive holds
        // beach/group.json, which lists one Data entry named "beach", and beach/f with its
        // content. IsMounted looks for that entry, so a bundle counts only once it has been opened
        // as well as fetched.
        return support::MakeZip(
            {{name + "/group.json",
              fmt::format(
                  R"({{"screenHeights": [1080], "pages": [], "files": [{{"kind": "Data", "name": "{}", "file": "f"}}]}})",
                  name)},
             {name + "/f", "{}"}});
    }

    void PublishFile(const std::string& name, std::string_view content)
    {
        Publish("expansions/Linux/1.0.100/" + name, content);
    }

    // Only the first file name varies, so a test can spoil one entry and leave the other two
    // sound. No entry names expansion_4: it is the pack with nothing to fetch.
    void PublishList(std::string_view firstFileName)
    {
        PublishFile("list.json", fmt::format(R"({{"List": [
            {{"Folder": "expansion_2", "FileName": "{}", "Size": 5}},
            {{"Folder": "expansion_2", "FileName": "cove.zip", "Size": 7.5}},
            {{"Folder": "expansion_3", "FileName": "hotel.zip", "Size": 1}}]}})",
                                             firstFileName));
    }

    /// Makes the player one whom the downloads ahead are for.
    static void ReachTrigger()
    {
        // The quest has to be among the completed ones before CheckQuests looks.
        User().quests.completedQuests.push_back(Config().ExpansionsModel.QuestTrigger);
        Controller().CheckQuests();
    }

    static ExpansionController& Controller() { return Hub().ExpansionController(); }
    static bool IsMounted(std::string_view name)
    {
        return engine::Assets::Current().Has(engine::AssetKind::Data, name);
    }
    const std::string& Text(std::string_view path) { return driver->Require(path).Require<Label>().Text(); }
};

TEST_F(Packs, ADesktopHasThemAllAndAsksForNone)
{
    options.sandbox.isDesktop = true;
    Start();
    EXPECT_EQ(User().expansionsData->Exp().size(), 10u);
    EXPECT_TRUE(Server().Requests("expansions").empty());
}

TEST_F(Packs, StartUpWaitsForEveryPackWhenAQuestNeedsOneAndFinishesOneThatWasCutOff)
{
    options.prepare = [] {
        Configure();
        Config().QuestModel->Quests.front()->expansionId = "expansion_3";
        if (User().quests.activeQuests.empty())
            User().quests.StartQuest(*Config().QuestModel->Quests.front());
    };
    // The server comes with the run, so the fault rule is set after Launch, but before
    // StartToHome, when the bundles are fetched.
    Launch();
    driver->Errors().Expect(BundleError);
    // The exchange runs only for cove.zip, thanks to the order of the &&, so the first request for
    // it is cut off and the next gets through. beach.zip, fetched whole, must not be asked for
    // again.
    Server().SetFaultRule([isFirst = true](const sandbox::ServerRequest& request) mutable {
        return request.path.ends_with("cove.zip") && std::exchange(isFirst, false) ? ServerFault::CutOff
                                                                                   : ServerFault::None;
    });
    driver->StartToHome();
    EXPECT_THAT(User().expansionsData->Exp(), ElementsAre(expansion_1, expansion_2, expansion_3, expansion_4));
    EXPECT_EQ(Server().Requests("beach.zip").size(), 1u);

    options.prepare = Configure;
    Start();
    EXPECT_TRUE(Server().Requests(".zip").empty());
    EXPECT_TRUE(IsMounted("beach") && IsMounted("cove") && IsMounted("hotel"));
}

TEST_F(Packs, NeitherAListWithAPathNorABundleThatDoesNotOpenIsTaken)
{
    Start();
    EXPECT_TRUE(Server().Requests("list.json").empty()) << "a new player needs no pack";

    // A file name that leads out of the folder spoils the whole list: it is asked for twice in
    // these 15 seconds, and not even its sound entries are fetched.
    PublishList("../beach.zip");
    ReachTrigger();
    driver->Advance(15, 0.1);
    EXPECT_EQ(Server().Requests("list.json").size(), 2u);
    EXPECT_TRUE(Server().Requests(".zip").empty());

    PublishList("beach.zip");
    // The list is sound now, but the bundle is a web page. It must not stay in the folder, where
    // list.json alone is left, nor stand in the way of the good bundle published next.
    PublishFile("beach.zip", "<html>Please sign in to this network</html>");
    driver->Errors().Expect(BundleError);
    driver->Advance(10, 0.1);
    EXPECT_EQ(Server().Requests("beach.zip").size(), 1u);
    EXPECT_THAT(engine::FileSystem::Current().ListFiles(ExpansionController::Folder()),
                ElementsAre(ExpansionController::Folder() / "list.json"));

    PublishFile("beach.zip", Bundle("beach"));
    driver->WaitUntil([] { return Controller().AllPacksLoaded(); });
}

TEST_F(Packs, TheWindowFollowsTheDownloadWhichGoesOnWithoutIt)
{
    Start();
    driver->Errors().Allow(BundleError);
    // Called for its wait and not for its result: nothing else is in flight when the timeouts and
    // the fault rule change.
    Events("actions");
    engine::HttpClient::Current().SetTimeouts({.stallSeconds = 60});
    Break("cove.zip", ServerFault::Stall);
    driver->SetNetworkPatience(0.005);
    ReachTrigger();
    driver->WaitUntil([] { return IsMounted("beach"); });

    Controller().LoadExpansion(expansion_2, true);
    driver->WaitForWindow(Window::AssetsLoader);
    // beach.zip is in and cove.zip hangs. The total is 5 + 7.5 = 12.5, and 6.25 is half of it, as
    // one of two bundles is done; the size of beach.zip alone would give 5.
    EXPECT_EQ(Text("AssetsLoader/Done"), "6.25");
    EXPECT_EQ(Text("AssetsLoader/Total"), "12.5");
    EXPECT_EQ(driver->Require("AssetsLoader/Fill").Size().x, 262.5f);
    driver->ScreenshotsInEveryShape("assets_loader");

    driver->Tap("AssetsLoader/Ok");
    Mend();
    driver->SetNetworkPatience(20);
    driver->WaitUntil([] { return Controller().AllPacksLoaded(); });
}

TEST_F(Packs, RestartingTheWorldLeavesNoListenerBehind)
{
    Start();
    int shown = 0;
    Views().SceneShown.Connect(&Controller(), [&shown] { ++shown; });
    Controller().RestartWorld(Config().QuestModel->Quests.front()->id);
    driver->Advance(1);
    driver->StartToHome();
    EXPECT_EQ(shown, 1);

    // With no scene shown, loading a pack must not bring one back, as a listener left over from
    // the restart could.
    Views().Show(Scene::NONE);
    driver->Await(Resources().LoadExpansion({expansion_7_th}));
    EXPECT_EQ(Views().CurrentScene(), Scene::NONE);
}

TEST_F(Packs, ThePacksGroupsComeAFrameApartAndTheStartsWithTheirPause)
{
    options.sandbox.isDesktop = true;
    Start();
    const auto secondsOf = [this](Task<> load) {
        const double start = engine::Now();
        driver->Await(std::move(load));
        return engine::Now() - start;
    };
    // Five groups: two pauses would be longer.
    EXPECT_LT(secondsOf(Resources().LoadExpansion({expansion_2, expansion_3})), 0.2);
    EXPECT_GE(secondsOf(Resources().LoadGroups({GroupTypes::core, GroupTypes::gui, GroupTypes::configs})), 0.2);
}

} // namespace
} // namespace game
