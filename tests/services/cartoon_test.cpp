#include "engine/scene/template.h"
#include "sandbox/stand_in_web_view.h"
#include "services/bridges/cartoon_web_view.h"
#include "services/services_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The intro on a phone, where it is a page in the web view.
class Cartoon : public support::ServicesTest {
protected:
    Cartoon()
    {
        options.sandbox.isDesktop = false;
        options.sandbox.streamingAssetsFolder = folder.Path();
        // The blanks make the test cover paths that a URL can't hold unescaped.
        options.driver.dataFolder = folder / "data with blanks";
        for (const char* name : {"videoView.mp4", "videoView.ttf", "videoView.html"})
            engine::FileSystem().Write(folder / name, name);
        Start();
    }

    void Play()
    {
        auto& cartoon = engine::Instantiate<CartoonWebView>("Cartoon", driver->Root());
        cartoon.Init([this] { steps += "start "; }, [this] { steps += "close "; });
        cartoon.AddCloseAction([this] { steps += "more"; });
    }

    std::vector<std::string> Reported()
    {
        std::vector<std::string> actions;
        for (const std::string& body : Events("actions"))
            if (support::ValueOf(body, "name") == "cartoon")
                actions.push_back(support::ValueOf(body, "action"));
        // Sorted, so that the comparison doesn't depend on the order in which the events came; the
        // expected names are therefore alphabetical.
        std::ranges::sort(actions);
        return actions;
    }

    Ref<sandbox::StandInWebView> Page() { return driver->Sandbox().WebView(); }

    std::string steps;
};

TEST_F(Cartoon, OnceThePageHasLoadedOnlyItsOwnMessageClosesIt)
{
    Play();
    driver->Advance(1);
    // The second before this lets the page load. The same call straight after Play, as in the next
    // test, ends the intro.
    Page()->Fail("a picture is missing");
    Page()->SendFromPage("hello");
    driver->Advance(1);
    EXPECT_TRUE(Page()->IsVisible());
    EXPECT_EQ(steps, "start ");

    Page()->SendFromPage("skip");
    Page()->SendFromPage("exit");
    driver->Advance(1);
    EXPECT_EQ(steps, "start close more");
    EXPECT_FALSE(Page());
    EXPECT_THAT(Reported(), ElementsAre("hide", "show", "skip"));
}

TEST_F(Cartoon, APageThatCannotBeShownCompletesIt)
{
    // No time passes between Play and the mishap in the first two, so the page is still loading.
    // The third removes a file that the page needs and has to stay last, since nothing puts the
    // file back.
    const std::function<void()> mishaps[] = {
        [&] { Play(), Page()->Fail("no such page"); },
        [&] { Play(), Page()->SendFromPage("exit"); },
        [&] { std::filesystem::remove(folder / "videoView.ttf"), Play(); },
    };
    for (const auto& mishap : mishaps) {
        steps.clear();
        mishap();
        driver->Advance(1);
        EXPECT_EQ(steps, "start close more");
    }
}

} // namespace
} // namespace game
