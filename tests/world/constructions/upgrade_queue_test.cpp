/*
 * Drives building upgrades from the request to the final form: parts that arrive by animation
 * presets, requests that queue behind each other, looks that are browsed or placed, and requests
 * that fail. The fixture's preset list feeds the animation controller, which the upgrade
 * controller uses to bring in a stage's parts. Once the parts have ended, the building is rebuilt
 * in its final form and the request's callback runs once. Presets and changes to a stage model
 * have to be in place before the request that uses them. Most checks count callbacks, since a lost
 * or doubled one is what would stall or repeat the caller's next step.
 */
#include "construction_fixture.h"
#include "world/constructions/flare_animation.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/world_object_animation_controller.h"

namespace game {
namespace {

/// A kiosk whose second stage has three parts that drop in one after another, and whose third stage has two looks.
constexpr std::string_view Kiosk = R"({"ID": "kiosk", "KeyObjectUpgradeModels": [
    {"ID": "kiosk_0", "Index": 0, "UpgradeVisualModels": [{"ID": "site", "UpgradeComponentModels": [
        {"ID": "site", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s0_site", "Scale": [1, 1]}]}]},
    {"ID": "kiosk_1", "Index": 1, "UpgradeVisualModels": [{"ID": "plain", "UpgradeComponentModels": [
        {"ID": "base", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s1_base", "Scale": [1, 1],
         "AnimationUpgradeModels": [{"AnimationId": "Drop", "Delay": 0}]},
        {"ID": "counter", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s1_counter", "Scale": [1, 1],
         "AnimationUpgradeModels": [{"AnimationId": "Drop", "Delay": 0.3}]},
        {"ID": "awning", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s1_awning", "Scale": [1, 1],
         "AnimationUpgradeModels": [{"AnimationId": "Drop", "Delay": 0.6}]}]}]},
    {"ID": "kiosk_2", "Index": 2, "UpgradeVisualModels": [
        {"ID": "blue", "UpgradeComponentModels": [
            {"ID": "blue", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s2_blue", "Scale": [1, 1],
             "AnimationUpgradeModels": [{"AnimationId": "Drop"}]}]},
        {"ID": "red", "UpgradeComponentModels": [
            {"ID": "red", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s2_red", "Scale": [1, 1],
             "AnimationUpgradeModels": [{"AnimationId": "Drop"}]}]}]},
    {"ID": "kiosk_empty", "Index": 3, "UpgradeVisualModels": []},
    {"ID": "kiosk_half", "Index": 4, "IsTap": true, "UpgradeVisualModels": [{"ID": "half", "UpgradeComponentModels": [
        {"ID": "door", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s1_base", "Scale": [1, 1], "NeedCollider": true},
        {"ID": "sign", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s1_counter", "Scale": [1, 1],
         "AnimationUpgradeModels": [{"AnimationId": "Missing"}]}]}]}]})";

/// A plaza that lays its paving: its stages have tiles and no parts.
constexpr std::string_view Plaza = R"({"ID": "plaza", "KeyObjectType": "Tile", "AnimationSpeed": 2,
    "KeyObjectUpgradeModels": [
    {"ID": "plaza_0", "Index": 0, "UpgradeVisualModels": [{"ID": "sand", "UpgradeTileModels": [
        {"Name": "tile_sand_0", "IndexSource": [0, 0]}]}]},
    {"ID": "plaza_1", "Index": 1, "UpgradeVisualModels": [{"ID": "stone", "UpgradeTileModels": [
        {"Name": "tile_stone_0", "IndexSource": [0, 0]}]}]},
    {"ID": "plaza_2", "Index": 2, "UpgradeVisualModels": [{"ID": "tiles", "UpgradeTileModels": []}]}]})";

// Holds one kiosk at its first stage and one upgrade controller for the whole test, so that all
// requests of a test meet in the same queue.
struct UpgradeQueue : ConstructionFixture {
    UpgradeQueue()
    {
        ListSprites({"ko_kiosk_s0_site", "ko_kiosk_s1_base", "ko_kiosk_s1_counter", "ko_kiosk_s1_awning",
                     "ko_kiosk_s2_blue", "ko_kiosk_s2_red"});
        resources->names = {"ko_kiosk_s0_site",   "ko_kiosk_s1_base", "ko_kiosk_s1_counter",
                            "ko_kiosk_s1_awning", "ko_kiosk_s2_blue", "ko_kiosk_s2_red"};
        // One Drop fades a part in within 0.1 s and brings it down from 100 above within 0.3 s.
        // Even with one step after the other it lasts no more than 0.4 s, so the awning, with its
        // delay of 0.6 s, has ended by 1.0 s. The times that the tests wait follow from this.
        UsePresets(R"({"Id": "Drop", "steps": [{"Type": "Fade", "Start": 0, "End": 1, "Time": 0.1},
            {"Type": "Translate", "Start": {"x": 0, "y": 100}, "Time": 0.3}]})");
        kiosk = &Build(KeyObject(Kiosk));
    }

    /// Made once the sprites are listed, since listing them makes the key object controller again.
    MapUpgradeController& Upgrades()
    {
        if (!upgrades)
            upgrades = std::make_unique<MapUpgradeController>(animations, keyObjects.get());
        return *upgrades;
    }

    // Takes one preset object or several with commas between them, since the text is pasted into a
    // JSON array after an empty None preset.
    void UsePresets(const std::string& presets)
    {
        // The model is refilled in place and not replaced, because `animations` was given its raw
        // pointer when the fixture was made. Clearing first keeps presets of an earlier call from
        // standing beside the new ones.
        Config().AnimationPresetModel->AnimationPresets.clear();
        engine::PopulateJson(*Config().AnimationPresetModel,
                             R"({"AnimationPresets": [{"Id": "None", "steps": []}, )" + presets + "]}",
                             "animationsPreset.json");
    }

    // The index is the position in the building's list, which equals the stage's Index in these
    // configurations; a position past the end throws. The model is shared and not copied, so a
    // test that edits it changes the stage for the requests that follow.
    std::shared_ptr<KeyObjectUpgradeModel> Stage(const Building& building, int index) const
    {
        return building.Upgrades().at(index);
    }

    /// The opacity of each part shown, in order.
    std::vector<float> Opacities() const
    {
        std::vector<float> opacities;
        for (const UpgradePartComponent* part :
             kiosk->CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents())
            opacities.push_back(part->CurrentSpriteRenderer()->GetColor().a);
        return opacities;
    }

    /// Frame by frame, serving the queue as the world scene does.
    void Play(double seconds)
    {
        // A time that is not a whole number of frames is rounded up to the next frame.
        for (double played = 0; played < seconds; played += support::EngineDriver::FrameSeconds) {
            driver.Step();
            Upgrades().LocalUpdate();
        }
    }

    // The callback keeps a reference to the counter, so the counter must outlive any request that
    // has not ended yet.
    std::function<void()> Counted(int& calls)
    {
        return [&calls] { ++calls; };
    }

    Building* kiosk = nullptr;
    WorldObjectAnimationController animations{{}, Config().AnimationPresetModel.get()};
    // Declared after `animations`, so it is destroyed before the controller that it was made with.
    std::unique_ptr<MapUpgradeController> upgrades;
};

TEST_F(UpgradeQueue, PartsArriveOneByOneThenTheStageStandsInItsFinalFormAndCallsBackOnce)
{
    int calls = 0;
    Upgrades().VisualUpgrade(*kiosk, Stage(*kiosk, 1), 0, true, Counted(calls));
    // All three parts exist from the start, at opacity 0; the delays hold back their animation and
    // not their making.
    EXPECT_EQ(ShownSprites(*kiosk),
              (std::vector<std::string>{"ko_kiosk_s1_base", "ko_kiosk_s1_counter", "ko_kiosk_s1_awning"}));
    EXPECT_EQ(Opacities(), (std::vector<float>{0, 0, 0}));

    // At 0.2 s the base has finished its 0.1 s fade, while the counter (0.3 s) and the awning (0.6
    // s) still wait.
    driver.Advance(0.2);
    const auto early = Opacities();
    EXPECT_FLOAT_EQ(early[0], 1);
    EXPECT_EQ(early[2], 0) << "the awning waits for its delay";
    EXPECT_EQ(calls, 0);

    // Now at 0.75 s: the awning's fade ran from 0.6 to 0.7 s, but its fall has not ended.
    driver.Advance(0.55);
    EXPECT_FLOAT_EQ(Opacities()[2], 1);
    EXPECT_EQ(calls, 0) << "the awning is still falling";

    // At 1.15 s every part has landed, whose latest end is 1.0 s.
    driver.Advance(0.4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Upgrades().IsBusy());
    EXPECT_EQ(Opacities(), (std::vector<float>{1, 1, 1}));
    // Kept to show that the final form is built once: a second rebuild during the next second
    // would give another object.
    const auto* rebuilt = kiosk->CurrentUpgradeObject();
    EXPECT_EQ(rebuilt->Index(), 1);
    driver.Advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(kiosk->CurrentUpgradeObject(), rebuilt);
    EXPECT_EQ(User().userWorld.GetItem("kiosk"), nullptr) << "a visual change records nothing";
}

TEST_F(UpgradeQueue, APartThatGleamsIsWaitedForUntilItsFlareHasCrossedAndItsFinalFormHasNone)
{
    // This Drop only fades, so the awning is fully there at 0.7 s and anything that still holds
    // the request after that is the flare.
    UsePresets(R"({"Id": "Drop", "steps": [{"Type": "Fade", "Start": 0, "End": 1, "Time": 0.1}]},
        {"Id": "Flare", "steps": [{"Type": "Flare"}]})");
    auto stage = Stage(*kiosk, 1);
    auto& awning = stage->UpgradeVisualModels[0]->UpgradeComponentModels[2]->AnimationUpgradeModels;
    // The added entry gives no Delay of its own, yet the gleam is expected to hold until the
    // awning's 0.6 s.
    awning.push_back(std::make_shared<AnimationUpgradeModel>(AnimationUpgradeModel{.AnimationId = "Flare"}));
    // Looks the part up anew at each call, because the final rebuild replaces the parts. For the
    // same reason `flare` is not used again once the request has ended.
    const auto flareOf = [&](int part) {
        return kiosk->CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents()[part]->Flare();
    };

    int calls = 0;
    Upgrades().VisualUpgrade(*kiosk, stage, 0, true, Counted(calls));
    EXPECT_FALSE(flareOf(0));
    FlareAnimation* flare = flareOf(2);
    ASSERT_TRUE(flare);
    driver.Advance(0.5);
    EXPECT_FALSE(flare->Renderer().IsEnabled()) << "the gleam starts with the awning's delay";
    // At 0.8 s the delay and the fade are both over.
    driver.Advance(0.3);
    EXPECT_TRUE(flare->Renderer().IsEnabled());
    // The flare hangs below the part's sprite node and carries the same sprite, so the gleam keeps
    // to the part's shape.
    EXPECT_EQ(flare->Renderer().GetSprite(), flare->GetNode().Parent()->Get<SpriteRenderer>()->GetSprite());
    EXPECT_EQ(calls, 0) << "the awning has arrived, but its gleam is still crossing it";

    // At MinSpeed or faster, a crossing takes at most 1 / MinSpeed seconds, so this wait is enough
    // whatever speed the flare has.
    driver.Advance(1 / FlareAnimation::MinSpeed);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(flareOf(2)) << "the final form does not gleam";
}

TEST_F(UpgradeQueue, StepsThatMoveNothingHaveEndedAtOnce)
{
    const std::pair<const char*, const char*> presets[] = {
        {"a None step", R"({"Id": "Drop", "steps": [{"Type": "None"}]})"},
        {"a bounce", R"({"Id": "Drop", "steps": [{"Type": "Bounce", "Start": {"x": 1, "y": 1}}]})"},
        {"equal scale ends", R"({"Id": "Drop", "steps": [{"Type": "Scale", "Start": {"x": 1, "y": 1},
            "End": {"x": 1, "y": 1}, "Time": 1}]})"},
        {"a clear step without a dissolve", R"({"Id": "Drop", "steps": [{"Type": "Clear", "End": {"x": 1}}]})"},
        {"no steps", R"({"Id": "Drop", "steps": []})"},
    };
    // Each round asks for stage 1 again, also when the kiosk already stands at it, so a request
    // for the current stage is carried out like any other.
    for (const auto& [what, preset] : presets) {
        SCOPED_TRACE(what);
        UsePresets(preset);
        int calls = 0;
        Upgrades().VisualUpgrade(*kiosk, Stage(*kiosk, 1), 0, true, Counted(calls));
        // The callback has run before VisualUpgrade returns. Even the scale step with a Time of 1
        // does not wait, because its two ends are equal.
        EXPECT_EQ(calls, 1);
        // Some frames more, to catch a second callback that would come late.
        driver.Advance(0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Opacities(), (std::vector<float>{1, 1, 1})) << "the final rebuild shows every part";
    }

    // A part whose preset has gone since it was built.
    UsePresets(R"({"Id": "Other", "steps": [{"Type": "Fade", "End": 1, "Time": 1}]})");
    // The parts on the map still name Drop from the last round. A preset that cannot be found is
    // logged and counts as ended, so that the caller is not left waiting.
    driver.Errors().Expect("there is no animation preset Drop");
    int calls = 0;
    animations.Animate(*kiosk, Counted(calls));
    EXPECT_EQ(calls, 1);
}

TEST_F(UpgradeQueue, ARequestForABuildingThatChangesWaitsWholeForTheOneBefore)
{
    std::vector<std::string> ends;
    Upgrades().VisualUpgrade(*kiosk, Stage(*kiosk, 1), 0, true, [&] { ends.push_back("first"); });
    // The two requests differ in stage and look, so a mix of them would show: stage 1 has no look
    // 1, and only stage 2 with look 1 gives the red sprite.
    Upgrades().VisualUpgrade(*kiosk, Stage(*kiosk, 2), 1, true, [&] { ends.push_back("second"); });
    // The first request needs at least 0.9 s for its awning, so at 0.5 s it is still running.
    Play(0.5);
    EXPECT_EQ(kiosk->CurrentUpgradeObject()->Index(), 1) << "the second must not take the first one's stage";
    EXPECT_TRUE(ends.empty());

    Play(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ShownSprites(*kiosk), std::vector<std::string>{"ko_kiosk_s2_red"});
    // The stages are rebuilt under the same building, and no node of an earlier one may stay in
    // the layer.
    EXPECT_EQ(layer.ChildCount(), 1) << "one building";
}

TEST_F(UpgradeQueue, ARequestThatCannotBeMadeLogsAndCallsBackOnceAndTheBuildingKeepsItsStage)
{
    // Compared by identity below: the building has to keep this very object, not get an equal one
    // built in its place.
    const UpgradeObject* before = kiosk->CurrentUpgradeObject();
    auto stranger = std::make_shared<KeyObjectUpgradeModel>();
    stranger->ID = "elsewhere";

    driver.Errors().Expect("kiosk cannot change to stage elsewhere: it has no such stage");
    driver.Errors().Expect("kiosk cannot change to stage kiosk_empty");
    driver.Errors().Expect("kiosk_empty error 0 id");
    // The half-built stage had already been made the building's for its tap areas.
    driver.Errors().Expect(
        R"(kiosk cannot change to stage kiosk_half: there is no pivot for the animation preset "Missing")");
    // The three fail at different points: a stage that is not in the building's list, a stage
    // without any look, and a stage whose second part names a preset that does not exist after its
    // first part was made.
    for (const auto& stage : {stranger, Stage(*kiosk, 3), Stage(*kiosk, 4)}) {
        int calls = 0;
        Upgrades().VisualUpgrade(*kiosk, stage, 0, true, Counted(calls));
        driver.Step();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(kiosk->CurrentUpgradeObject(), before);
        EXPECT_EQ(ShownSprites(*kiosk), std::vector<std::string>{"ko_kiosk_s0_site"});
    }

    // Without animation the request ends inside the call. This also shows that the failures left
    // nothing behind in the queue that would hold it up.
    int calls = 0;
    Upgrades().VisualUpgrade(*kiosk, Stage(*kiosk, 1), 0, false, Counted(calls));
    EXPECT_EQ(calls, 1) << "the next request builds from the stage that stands";
    EXPECT_EQ(ShownSprites(*kiosk).size(), 3u);
}

TEST_F(UpgradeQueue, ABuildingThatShowsNoStageRisesFromNothing)
{
    auto model = KeyObject(Kiosk);
    // The fixture has already built a building with the ID kiosk, so this one gets its own.
    model->ID = "bare";
    // No stage has the index -1, so the building comes up with nothing shown.
    model->CurrentUpgradeID = -1;
    Building& bare = Build(model);
    ASSERT_EQ(bare.CurrentUpgradeObject(), nullptr);
    int calls = 0;
    // A look of -1 names none, and the stage still comes up in the one look it has.
    Upgrades().VisualUpgrade(bare, Stage(bare, 1), -1, true, Counted(calls));
    driver.Advance(1.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ShownSprites(bare).size(), 3u);
}

TEST_F(UpgradeQueue, KindsRecordTheStageOrChangeTheMapAndCarryTheLookOver)
{
    // State goes to the player's record alone, and there it takes the given look 1 as it is.
    Upgrades().BuildingUpgrade(*kiosk, BuildingTypeUpgrade::State, Stage(*kiosk, 2), 1);
    EXPECT_EQ(User().userWorld.GetItem("kiosk")->UpgradeData->UpgradeId, 2);
    EXPECT_EQ(User().userWorld.GetItem("kiosk")->UpgradeData->CurrentVisual, 1);
    EXPECT_EQ(kiosk->CurrentUpgradeObject()->Index(), 0) << "State leaves the map";

    Upgrades().BuildingUpgrade(*kiosk, BuildingTypeUpgrade::VisualWithoutAnimation, Stage(*kiosk, 2), 1);
    EXPECT_EQ(ShownSprites(*kiosk), std::vector<std::string>{"ko_kiosk_s2_blue"})
        << "the site's look 0 is carried over, not the given one";

    // Stage 2 has two looks and stage 1 has one, so look 1 cannot be carried over and becomes 0.
    kiosk->CurrentUpgradeObject()->ChangeVisual(1);
    Upgrades().BuildingUpgrade(*kiosk, BuildingTypeUpgrade::All, Stage(*kiosk, 1), -1);
    EXPECT_EQ(User().userWorld.GetItem("kiosk")->UpgradeData->UpgradeId, 1);
    EXPECT_EQ(User().userWorld.GetItem("kiosk")->UpgradeData->CurrentVisual, 0)
        << "look 1 is past the end of a stage with one look";
}

TEST_F(UpgradeQueue, ALookPlacedForTheFirstTimeRisesThenStandsWhileBrowsingOnlySwitches)
{
    // The record starts at stage 2 with look 0, so that a later 1 can only come from placing the
    // look.
    Save("kiosk", 2, 0);
    // Without animation and without a callback, which may be null.
    Upgrades().VisualUpgrade(*kiosk, Stage(*kiosk, 2), 0, false, nullptr);
    Play(0.1);

    // Browsing the looks switches at once and records nothing.
    driver.Await(Upgrades().ChangeVisual(*kiosk, nullptr, false, true, 1));
    EXPECT_EQ(ShownSprites(*kiosk), std::vector<std::string>{"ko_kiosk_s2_red"});
    EXPECT_EQ(Opacities(), std::vector<float>{1});
    EXPECT_EQ(User().userWorld.GetItem("kiosk")->UpgradeData->CurrentVisual, 0);

    // Placing it the first time: it is recorded at once, and its parts rise by their presets.
    driver.Await(Upgrades().ChangeVisual(*kiosk, nullptr, true, true, 1));
    // Browsing had already put look 1 on the map, so neither the record nor the rise depends on
    // the shown look changing.
    EXPECT_EQ(User().userWorld.GetItem("kiosk")->UpgradeData->CurrentVisual, 1);
    EXPECT_EQ(ShownSprites(*kiosk), std::vector<std::string>{"ko_kiosk_s2_red"});
    EXPECT_EQ(Opacities(), std::vector<float>{0}) << "the part waits for its arise";
    EXPECT_TRUE(Upgrades().IsBusy());

    // The rise takes 0.4 s at most, so one second covers it and the rebuild after it.
    Play(1);
    EXPECT_FALSE(Upgrades().IsBusy());
    EXPECT_EQ(kiosk->CurrentUpgradeObject()->CurrentVisual(), 1);
    EXPECT_EQ(Opacities(), std::vector<float>{1});
}

TEST_F(UpgradeQueue, TheWorldHiddenWhileBuildingsRiseEndsEveryRequestInItsFinalForm)
{
    int first = 0;
    int second = 0;
    Upgrades().VisualUpgrade(*kiosk, Stage(*kiosk, 1), 0, true, Counted(first));
    // This one is still queued when FinishAll comes, while the first is in the middle of its rise.
    Upgrades().VisualUpgrade(*kiosk, Stage(*kiosk, 2), 1, true, Counted(second));
    driver.Advance(0.1);

    Upgrades().FinishAll();
    EXPECT_EQ(first, 1);
    // The queued request is carried out and not dropped: it calls back, and its red look is what
    // stands at the end.
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Upgrades().IsBusy());
    EXPECT_EQ(ShownSprites(*kiosk), std::vector<std::string>{"ko_kiosk_s2_red"});
    const auto* standing = kiosk->CurrentUpgradeObject();
    // Longer than both animations would have taken, so any end notice still on its way has come by
    // now.
    driver.Advance(2);
    EXPECT_EQ(first + second, 2) << "late notices are ignored";
    EXPECT_EQ(kiosk->CurrentUpgradeObject(), standing);
    // A fade that was cut short must not leave the part half transparent.
    EXPECT_FLOAT_EQ(kiosk->CurrentUpgradeObject()
                        ->CurrentUpgradeVisual()
                        ->UpgradePartComponents()[0]
                        ->CurrentSpriteRenderer()
                        ->GetColor()
                        .a,
                    1);
}

TEST_F(UpgradeQueue, ATileKeyObjectUpgradedTwiceInARowCallsBackBothTimes)
{
    Building& plaza = Build(KeyObject(Plaza));
    // Cleared after Build, so that the list holds only what the upgrades lay.
    laidTiles.clear();
    int calls = 0;
    Upgrades().VisualUpgrade(plaza, Stage(plaza, 1), 0, true, Counted(calls));
    // Stage 2 has an empty tile list. With nothing to lay there is nothing to wait for, and the
    // request must still call back.
    Upgrades().VisualUpgrade(plaza, Stage(plaza, 2), 0, true, Counted(calls));
    driver.Step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(laidTiles, std::vector<std::string>{"tile_stone_0"});
    EXPECT_EQ(plaza.CurrentUpgradeObject()->Index(), 2);
}

TEST_F(UpgradeQueue, ADisappearanceCallsBackOnceForAllItsParts)
{
    UsePresets(R"({"Id": "Drop", "steps": [{"Type": "Fade", "End": 0, "Time": 0.2}, {"Type": "None"}]},
        {"Id": "Skeletal", "steps": []})");
    auto stage = Stage(*kiosk, 1);
    // The disappearance gets copies of the arise entries with their delays of 0, 0.3 and 0.6 s.
    // They are copies so that the new name given to the base's entry below leaves its arise entry
    // alone.
    for (const auto& part : stage->UpgradeVisualModels[0]->UpgradeComponentModels)
        for (const auto& arise : part->AnimationUpgradeModels)
            part->DisappearingAnimationUpgradeModels.push_back(std::make_shared<AnimationUpgradeModel>(*arise));
    stage->UpgradeVisualModels[0]->UpgradeComponentModels[0]->DisappearingAnimationUpgradeModels[0]->AnimationId =
        "Skeletal";
    // The models are complete before this request builds the parts from them.
    Upgrades().VisualUpgrade(*kiosk, stage, 0, false, nullptr);

    int calls = 0;
    Upgrades().DisappearingAnimate(*kiosk, Counted(calls));
    // At 0.3 s the base has ended and the counter is only about to start.
    driver.Advance(0.3);
    EXPECT_EQ(calls, 0) << "the awning fades after its delay";
    // At 0.9 s the awning's fade, from 0.6 to 0.8 s, is over.
    driver.Advance(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Opacities(), (std::vector<float>{1, 0, 0})) << "the skeletal base has nothing to play";
}

} // namespace
} // namespace game
