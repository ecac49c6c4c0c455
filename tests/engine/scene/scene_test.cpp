/*
 * Runs a stage by hand, one frame at a time, and checks the life of its nodes and components, the
 * placing of rectangles, the templates that nodes are made from, and the record of active
 * children. Probe is the component under observation: its callbacks, its task and its routine
 * append words to a trace shared with the fixture, and the tests compare that trace with the
 * expected order. Step plays one frame, and nodes marked for destruction go only at its end.
 * ErrorWatch is told beforehand of an error that a test provokes.
 */
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"
#include "support/core/error_watch.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Trace = std::vector<std::string>;

/// Notes what happens to it.
struct Probe final : Component {
    // These two fields can be set from a template by name. The trace isn't among them, so a test
    // points each probe at it by hand.
    static void Describe(Fields<Probe>& fields)
    {
        fields.Add("word", &Probe::word);
        fields.Add("friends", &Probe::friends);
    }

    Task<> SayLater()
    {
        co_await Delay(1);
        Note("task " + word);
    }

    Routine SayLaterIfAlive()
    {
        co_await Wait(1);
        Note("routine " + word);
    }

    void OnCreated() override { Note("created"); }
    void OnStarted() override { Note("started"); }
    void OnDestroyed() override { Note("destroyed"); }
    void LateUpdate() override { Note("late"); }

    void Update() override
    {
        // Throws before noting anything, so a failed update leaves no "update" behind.
        if (word == "throw")
            throw std::runtime_error("spilt milk");
        Note("update");
    }

    void Note(const std::string& event) const
    {
        // Without a trace the event is dropped. A probe added to an active node has been created
        // before the test can set its trace, which is why "created" is missing from most of the
        // expected lists.
        if (trace)
            trace->push_back(event);
    }

    std::string word;
    std::vector<Ref<Probe>> friends;
    Trace* trace = nullptr;
};

REGISTER_COMPONENT(Probe);

struct Scene : ::testing::Test {
    // The order matters to the traces: time moves first, updates run before the timers that have
    // come due, late updates follow, and EndFrame carries out the destructions last.
    void Step(double seconds = 0.01)
    {
        scheduler.Advance(seconds);
        stage.Update(seconds);
        scheduler.RunDue();
        stage.LateUpdate();
        stage.EndFrame();
    }

    support::ErrorWatch errors;
    Trace trace;
    Scheduler scheduler;
    Stage stage;
};

TEST_F(Scene, AComponentIsCreatedAtFirstActivationAndDestroyedOnceAtTheEndOfTheFrame)
{
    Node& parent = stage.Root().AddChild("Parent", false);
    const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>();
    probe->trace = &trace;
    Step();
    EXPECT_THAT(trace, ElementsAre());

    parent.SetActive(true);
    // Destruction is asked for three times, of the child once and of its parent twice, yet the
    // trace holds a single "destroyed". The probe still starts and updates in the coming frame,
    // because its node lives until EndFrame.
    probe->DestroyNode();
    parent.Destroy();
    parent.Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(trace, ElementsAre("created", "started", "update", "late", "destroyed"));
    // Once the component is gone, its Ref throws when used instead of reaching into freed memory.
    EXPECT_THROW(probe->SetActive(true), EmptyRefError);
}

TEST_F(Scene, ATaskOutlivesItsNodeAndARoutineDoesNot)
{
    Probe& destroyed = stage.Root().AddChild("A").Add<Probe>();
    Probe& switchedOff = stage.Root().AddChild("B").Add<Probe>();
    for (Probe* probe : {&destroyed, &switchedOff}) {
        probe->word = probe->GetNode().Name();
        // Disabled, the probes get no start and no updates, so the trace holds only the
        // destruction and whatever the tasks and routines note.
        probe->SetEnabled(false);
        probe->trace = &trace;
        probe->SayLater();
        probe->StartRoutine(probe->SayLaterIfAlive());
    }
    destroyed.DestroyNode();
    // Switching the node off ends the routine for good; switching it on again doesn't resume it.
    switchedOff.SetActive(false);
    switchedOff.SetActive(true);
    Step();
    // The first step destroys A at its end. This one carries the clock past the 1 second wait, and
    // both tasks speak, even the one whose node is gone.
    Step(1);
    EXPECT_THAT(trace, ElementsAre("destroyed", "task A", "task B"));
}

TEST_F(Scene, AnErrorInOneComponentIsLoggedWithItsPlaceAndTheFrameGoesOn)
{
    // Added ahead of Dog, so the exception is thrown while Dog's update is still to come. This
    // probe has no trace, and the expected words are Dog's alone.
    stage.Root().AddChild("Kitchen").AddChild("Cat").Add<Probe>().word = "throw";
    stage.Root().AddChild("Dog").Add<Probe>().trace = &trace;
    errors.Expect("Probe::Update of Kitchen/Cat");
    Step();
    EXPECT_THAT(trace, ElementsAre("started", "update", "late"));
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndWorldPositionsSurviveAFlatParent)
{
    stage.Templates().Define("Panel", R"({"size": [200, 100], "scale": [2, 2, 0], "rotation": 90, "children": [
        {"name": "Corner", "anchor": "top-right", "pivot": "top-right", "position": [-10, 0], "size": [20, 20]},
        {"name": "Fill", "anchor": "stretch", "margin": [10, 20, 30, 40]}]})");
    Node& panel = Instantiate("Panel", stage.Root());
    Node& corner = *panel.Find("Corner");
    // The panel's top right is (100, 50) and the offset makes it (90, 50). Doubled by the scale
    // that is (180, 100), and a quarter turn takes it to (-100, 180).
    EXPECT_LT(glm::distance(corner.Position(), Vec3(-100, 180, 0)), 1e-3f);

    panel.SetSize({400, 100});
    // The margins run left, bottom, right, top. The width is 400 - 10 - 30 = 360 and the height
    // 100 - 20 - 40 = 40; the uneven margins shift the centre by (10 - 30) / 2 and (20 - 40) / 2,
    // both -10.
    EXPECT_EQ(panel.Find("Fill")->Size(), Vec2(360, 40));
    EXPECT_EQ(panel.Find("Fill")->LocalPosition(), Vec3(-10, -10, 0));
    // Half the new width less the offset: 200 - 10. The corner follows its anchor without being
    // touched itself.
    EXPECT_EQ(corner.LocalPosition(), Vec3(190, 50, 0));

    corner.SetPosition({3, 4, 5});
    corner.SetParent(stage.Root(), Keep::World);
    // The panel's z scale of 0 flattens all below it, so the z of 5 can't be kept and comes back
    // as 0, while x and y survive the move to a new parent.
    EXPECT_LT(glm::distance(corner.Position(), Vec3(3, 4, 0)), 1e-3f);
    // The quarter turn that came from the panel is now the corner's own.
    EXPECT_EQ(corner.LocalAngle(), 90);
}

TEST_F(Scene, AnIncludedTemplateTakesOverridesAndKeepsItsReferencesToItselfEvenInAClone)
{
    // "Twin" names a node inside the template, so each inclusion has to find its own Twin.
    stage.Templates().Define("Pair", R"({"Probe": {"word": "pair", "friends": ["Twin"]}, "children": [
        {"name": "Twin", "Probe": {"word": "plain"}}, {"name": "Spare"}]})");
    // Right replaces the friends but not the word, changes the word of its inner Twin, and removes
    // Spare with null. "Row" reaches out of the included template to the node that includes it.
    stage.Templates().Define("Row", R"({"Probe": {}, "children": [
        {"name": "Left", "template": "Pair"},
        {"name": "Right", "template": "Pair", "Probe": {"friends": ["Twin", "Row"]},
         "overrides": {"Twin": {"Probe": {"word": "fancy"}}, "Spare": null}}]})");
    Node& row = Instantiate("Row", stage.Root());
    // Left's Twin stays plain, so the override given to Right hasn't leaked into the shared
    // template.
    EXPECT_EQ(row.Find("Left")->Require<Probe>().friends.at(0)->word, "plain");
    EXPECT_EQ(row.Find("Right/Spare"), nullptr);

    Probe& right = row.Find("Right")->Require<Probe>();
    EXPECT_EQ(right.word, "pair");
    right.word = "changed";
    Node& clone = right.GetNode().Clone(row);
    EXPECT_EQ(clone.Require<Probe>().word, "changed");
    // A reference to a node within the copied tree now points at the copy, whereas one to a node
    // outside it still points at the original.
    EXPECT_THAT(clone.Require<Probe>().friends, ElementsAre(clone.Find("Twin")->Get<Probe>(), row.Get<Probe>()));
    EXPECT_EQ(clone.Find("Twin")->Require<Probe>().word, "fancy");
}

TEST_F(Scene, AFaultyTemplateSaysWhereAndLeavesNothingBehind)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": [{"name": "A", "Probe": {"wrod": ""}}]})", "Bad.json: A: Probe.wrod: unknown key"},
        {R"({"Probe": {"friends": ["Outside"]}})", "Probe.friends[0]: there is no node \"Outside\""},
        {R"({"Prode": {}})", "Prode: neither a key of a node nor a component"},
        {R"({"children": [{"template": "Bad"}]})", "includes itself"},
        {R"({"template": "Missing"})", "no template \"Missing\""},
    };
    // The faulty template is made under a node called Outside, which holds a Probe. The second
    // case still fails, as a template's names aren't looked up in the stage around it.
    Node& outside = stage.Root().AddChild("Outside");
    outside.Add<Probe>();
    for (const auto& [text, message] : cases) {
        stage.Templates().Define("Bad", text);
        EXPECT_THAT([&] { Instantiate("Bad", outside); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    // Ends a frame first, so that anything only marked for destruction is gone. The count of 1 is
    // Outside itself, with no children left from the failed attempts.
    Step();
    EXPECT_EQ(stage.Root().ChildCount() + outside.ChildCount(), 1);
}

TEST_F(Scene, TheActiveChildrenAreKnownWhateverIsAddedMovedSwitchedOrTakenAway)
{
    // Past two words of children, with every way a child comes, goes, moves or changes, at random places.
    Node& parent = stage.Root().AddChild("Parent");
    Node& elsewhere = stage.Root().AddChild("Elsewhere");
    const auto active = [&] {
        std::vector<std::size_t> places;
        parent.ForEachActiveChild([&](std::size_t place) { places.push_back(place); });
        return places;
    };
    // The plain answer, found by asking each child in turn, against which the stage's own record
    // is checked.
    const auto expected = [&] {
        std::vector<std::size_t> places;
        for (std::size_t place = 0; place < parent.Children().size(); ++place)
            if (parent.Children()[place]->IsActiveSelf())
                places.push_back(place);
        return places;
    };
    // A fixed seed repeats the same moves on each run, so a failing step can be reached again.
    Random random(7);
    const auto anyChild = [&]() -> Node& { return parent.Child(random.Range(0, parent.ChildCount())); };
    for (int step = 0; step < 2000; ++step) {
        // The upper end is excluded. An empty parent can only be added to, since the other actions
        // mostly pick a child. From 140 children on, adding and cloning stop; with 64 bits to a
        // word, the record has by then passed 128 and needs a third.
        const int action = parent.ChildCount() == 0 ? 0 : random.Range(parent.ChildCount() < 140 ? 0 : 2, 7);
        if (action == 0)
            parent.AddChild("Child", random.Range(0, 2) == 1);
        else if (action == 1)
            anyChild().Clone(parent);
        else if (action == 2)
            anyChild().SetActive(random.Range(0, 2) == 1);
        else if (action == 3)
            anyChild().SetSiblingIndex(random.Range(0, parent.ChildCount()));
        else if (action == 4)
            anyChild().SetParent(elsewhere);
        else if (action == 5 && elsewhere.ChildCount() > 0)
            elsewhere.Child(random.Range(0, elsewhere.ChildCount())).SetParent(parent);
        else if (action == 6) {
            // The child stays in the list until the frame ends, so the frame is ended here before
            // the comparison.
            anyChild().Destroy();
            stage.EndFrame();
        }
        ASSERT_EQ(active(), expected()) << "after step " << step << ", action " << action;
    }
}

} // namespace
} // namespace engine
