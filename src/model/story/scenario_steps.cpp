/*
 * Turns the tagged step objects of a scenario into concrete C++ types and lists the JSON keys of
 * each. `DescribeFamily` maps the value under "type" to a kind; that kind's `Describe` binds its
 * own members and takes in those of its base with `Include`. Steps played by a character go
 * through `CharacterScenarioStep`, which adds the character's id and in turn includes the shared
 * fields. A new kind therefore needs a declaration in `ScenarioStepModel`, a row in the table and,
 * if it has data of its own, a `Describe`.
 */
#include "model/story/scenario_steps.h"

#include "engine/json/fields.h"

namespace game {

void ScenarioStepModel::DescribeFamily(engine::Family<ScenarioStepModel>& family)
{
    // `ScenarioStepModel::Describe` binds the same key to the `type` member, so a step read from
    // data also keeps its tag as text.
    family.TagKey("type");
    family.Add<CreatePersonageScenarioStep>("createPersonage");
    // This kind has no `Describe` of its own; the name resolves to the one inherited from
    // `CharacterScenarioStep`, so `personageId` and the shared fields are all its data.
    family.Add<HidePersonageScenarioStep>("hidePersonage");
    family.Add<MovePersonageThrowPathScenarioStep>("movePersonagePath");
    family.Add<FreeMovePersonageScenarioStep>("freeMovePersonage");
    family.Add<PersonageRotateScenarioStep>("rotatePersonage");
    family.Add<HeadRotateScenarioStep>("headRotate");
    family.Add<PersonageAnimationScenarioStep>("animatePersonage");
    family.Add<PersonageSpeechScenarioStep>("speechPersonage");
    family.Add<BirdsFly>("birdsFly");
    family.Add<DialogScenarioStep>("dialog");
    family.Add<MoveCameraScenarioStep>("moveCamera");
    family.Add<ZoomCameraStep>("zoomCamera");
    // `BuildingVisualScenarioStep` has no row beside its sister kinds because it is made in code;
    // no tag yields one.
    family.Add<BuildingUpgradeScenarioStep>("buildingUpgrade");
    family.Add<BuildingAnimationScenarioStep>("buildingAnimation");
    family.Add<UnlockZone>("unlockZone");
    family.Add<LightScenarioStep>("light");
    family.Add<WeatherScenarioStep>("weather");
    family.Add<BlackStep>("black");
    family.Add<CinemaStep>("cinema");
    family.Add<ImageStep>("image");
    family.Add<SplitScreenStep>("splitScreen");
    family.Add<MusicStep>("music");
    // Has no data beyond the shared fields, and inherits `ScenarioStepModel::Describe` directly.
    family.Add<StartCartoon>("cartoon");
    family.Add<MiniGame>("miniGame");
    family.Add<TutorialScenarioStep>("tutorial");
    family.Add<RewardScenarioStep>("reward");
    family.Add<DownloadExpansionPack>("downloadExpansionPack");
}

void ScenarioStepModel::CharacterScenarioStep::Describe(Fields<CharacterScenarioStep>& fields)
{
    fields.Add("personageId", &CharacterScenarioStep::personageId);
    // Character steps include this class and not the root, so the root's fields reach them through
    // this one line. Without it they would lose their delay and duration.
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::CreatePersonageScenarioStep::Describe(Fields<CreatePersonageScenarioStep>& fields)
{
    fields.Add("coordinatesForSpawn", &CreatePersonageScenarioStep::coordinatesForSpawn);
    // Spelled with a capital A here, as in the path and animation steps, while the free move and
    // rotate steps use `animationKey`. Mind this when data is copied from one kind to another.
    fields.Add("AnimationKey", &CreatePersonageScenarioStep::AnimationKey);
    fields.Add("rotateStartAngle", &CreatePersonageScenarioStep::rotateStartAngle);
    fields.Include<CharacterScenarioStep>();
}

void ScenarioStepModel::MovePersonageThrowPathScenarioStep::Describe(Fields<MovePersonageThrowPathScenarioStep>& fields)
{
    fields.Add("pathId", &MovePersonageThrowPathScenarioStep::pathId);
    fields.Add("AnimationKey", &MovePersonageThrowPathScenarioStep::AnimationKey);
    // 0 means that the character keeps facing the way it went, so it does not count as an angle to
    // turn to.
    fields.Add("rotateEndAngle", &MovePersonageThrowPathScenarioStep::rotateEndAngle);
    fields.Include<CharacterScenarioStep>();
}

void ScenarioStepModel::FreeMovePersonageScenarioStep::Describe(Fields<FreeMovePersonageScenarioStep>& fields)
{
    fields.Add("target", &FreeMovePersonageScenarioStep::target);
    fields.Add("animationKey", &FreeMovePersonageScenarioStep::animationKey);
    fields.Add("rotateEndAngle", &FreeMovePersonageScenarioStep::rotateEndAngle);
    fields.Include<CharacterScenarioStep>();
}

void ScenarioStepModel::PersonageRotateScenarioStep::Describe(Fields<PersonageRotateScenarioStep>& fields)
{
    fields.Add("angle", &PersonageRotateScenarioStep::angle);
    fields.Add("animationKey", &PersonageRotateScenarioStep::animationKey);
    fields.Include<CharacterScenarioStep>();
}

void ScenarioStepModel::HeadRotateScenarioStep::Describe(Fields<HeadRotateScenarioStep>& fields)
{
    fields.Add("rotateAngle", &HeadRotateScenarioStep::rotateAngle);
    fields.Include<CharacterScenarioStep>();
}

void ScenarioStepModel::PersonageAnimationScenarioStep::Describe(Fields<PersonageAnimationScenarioStep>& fields)
{
    fields.Add("RotateToCamera", &PersonageAnimationScenarioStep::RotateToCamera);
    fields.Add("AnimationKey", &PersonageAnimationScenarioStep::AnimationKey);
    fields.Add("AnimationMode", &PersonageAnimationScenarioStep::AnimationMode);
    fields.Include<CharacterScenarioStep>();
}

void ScenarioStepModel::PersonageSpeechScenarioStep::Describe(Fields<PersonageSpeechScenarioStep>& fields)
{
    fields.Add("speechId", &PersonageSpeechScenarioStep::speechId);
    fields.Include<CharacterScenarioStep>();
}

void ScenarioStepModel::BirdsFly::Describe(Fields<BirdsFly>& fields)
{
    fields.Add("pathId", &BirdsFly::pathId);
    fields.Add("target", &BirdsFly::target);
    // The member starts at 40, unlike the other numbers of this step, which start at 0.
    fields.Add("z_up", &BirdsFly::z_up);
    fields.Add("z_end", &BirdsFly::z_end);
    fields.Add("rotateEndAngle", &BirdsFly::rotateEndAngle);
    // Birds count as a character: they carry a `personageId`, and `As<CharacterScenarioStep>()`
    // matches this step too.
    fields.Include<CharacterScenarioStep>();
}

void ScenarioStepModel::DialogScenarioStep::Describe(Fields<DialogScenarioStep>& fields)
{
    fields.Add("dialogId", &DialogScenarioStep::dialogId);
    // Starts as true, so data must say false to turn it off; the other flags of the steps start as
    // false.
    fields.Add("ControlCharactersAnimations", &DialogScenarioStep::ControlCharactersAnimations);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::MoveCameraScenarioStep::Describe(Fields<MoveCameraScenarioStep>& fields)
{
    // The value -2147483648 in x or y marks a start from where the camera is, and one of the two
    // is enough: x = -2147483648 with y = 5 starts from the present place. Zero is an ordinary
    // point and the member's first value, so the mark has to be given explicitly.
    fields.Add("startCoordinates", &MoveCameraScenarioStep::startCoordinates);
    fields.Add("endCoordinates", &MoveCameraScenarioStep::endCoordinates);
    fields.Add("notSave", &MoveCameraScenarioStep::notSave);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::ZoomCameraStep::Describe(Fields<ZoomCameraStep>& fields)
{
    // The mark for a start from the present zoom is the lowest finite float, about -3.4e38. That
    // is `std::numeric_limits<float>::lowest()`, not `min()`, which is the smallest positive
    // normal value.
    fields.Add("StartPercent", &ZoomCameraStep::StartPercent);
    fields.Add("EndPercent", &ZoomCameraStep::EndPercent);
    fields.Add("notSave", &ZoomCameraStep::notSave);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::BuildingUpgradeScenarioStep::Describe(Fields<BuildingUpgradeScenarioStep>& fields)
{
    fields.Add("buildingId", &BuildingUpgradeScenarioStep::buildingId);
    fields.Add("upgradeId", &BuildingUpgradeScenarioStep::upgradeId);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::BuildingAnimationScenarioStep::Describe(Fields<BuildingAnimationScenarioStep>& fields)
{
    fields.Add("buildingId", &BuildingAnimationScenarioStep::buildingId);
    fields.Add("animationId", &BuildingAnimationScenarioStep::animationId);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::UnlockZone::Describe(Fields<UnlockZone>& fields)
{
    fields.Add("id", &UnlockZone::id);
    fields.Add("isLock", &UnlockZone::isLock);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::LightScenarioStep::Describe(Fields<LightScenarioStep>& fields)
{
    fields.Add("lightId", &LightScenarioStep::lightId);
    fields.Add("on", &LightScenarioStep::on);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::WeatherScenarioStep::Describe(Fields<WeatherScenarioStep>& fields)
{
    // One text covers two enums, `WeatherType` and `GlobalEffectType`, so a name found in both
    // would not tell which is meant.
    fields.Add("action", &WeatherScenarioStep::action);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::BlackStep::Describe(Fields<BlackStep>& fields)
{
    fields.Add("on", &BlackStep::on);
    fields.Add("localizationKey", &BlackStep::localizationKey);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::CinemaStep::Describe(Fields<CinemaStep>& fields)
{
    fields.Add("on", &CinemaStep::on);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::ImageStep::Describe(Fields<ImageStep>& fields)
{
    fields.Add("on", &ImageStep::on);
    fields.Add("image", &ImageStep::image);
    fields.Include<ScenarioStepModel>();
}

// A part of the step and not a step itself: it does not derive from `ScenarioStepModel`, so it has
// no tag and no `Include`, and it brings its own `showDelay`.
void ScenarioStepModel::SplitScreenStep::SplitScreenImg::Describe(Fields<SplitScreenImg>& fields)
{
    fields.Add("active", &SplitScreenImg::active);
    fields.Add("imgName", &SplitScreenImg::imgName);
    fields.Add("posOffset", &SplitScreenImg::posOffset);
    fields.Add("startOffset", &SplitScreenImg::startOffset);
    fields.Add("showDelay", &SplitScreenImg::showDelay);
}

void ScenarioStepModel::SplitScreenStep::Describe(Fields<SplitScreenStep>& fields)
{
    fields.Add("images", &SplitScreenStep::images);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::MusicStep::Describe(Fields<MusicStep>& fields)
{
    fields.Add("on", &MusicStep::on);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::MiniGame::Describe(Fields<MiniGame>& fields)
{
    fields.Add("id", &MiniGame::id);
    fields.Add("gameType", &MiniGame::gameType);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::TutorialScenarioStep::Describe(Fields<TutorialScenarioStep>& fields)
{
    fields.Add("tutorialId", &TutorialScenarioStep::tutorialId);
    fields.Add("checkCondition", &TutorialScenarioStep::checkCondition);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::RewardScenarioStep::Describe(Fields<RewardScenarioStep>& fields)
{
    // Holds just the id, unlike a `DayGoal`, which holds its `RewardModel`; whoever plays the step
    // has to find the reward by it.
    fields.Add("rewardId", &RewardScenarioStep::rewardId);
    fields.Include<ScenarioStepModel>();
}

void ScenarioStepModel::DownloadExpansionPack::Describe(Fields<DownloadExpansionPack>& fields)
{
    fields.Add("id", &DownloadExpansionPack::id);
    fields.Include<ScenarioStepModel>();
}

} // namespace game
