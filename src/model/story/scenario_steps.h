#pragma once

#include "core/vocabulary.h"
#include "model/story/animation_key.h"
#include "model/story/scenario_model.h"

// The kinds of scenario step. Their names in the data files are in the table of `ScenarioStepModel::DescribeFamily`.
namespace game {

/// Base of the steps that one character plays.
struct ScenarioStepModel::CharacterScenarioStep : ScenarioStepModel {
    static void Describe(Fields<CharacterScenarioStep>& fields);

    std::string personageId;
};

struct ScenarioStepModel::CreatePersonageScenarioStep final : CharacterScenarioStep {
    static void Describe(Fields<CreatePersonageScenarioStep>& fields);

    Vec3 coordinatesForSpawn{0};
    game::AnimationKey AnimationKey{};
    float rotateStartAngle = 0;
};

struct ScenarioStepModel::HidePersonageScenarioStep final : CharacterScenarioStep {};

/// Walks along a path of the world. With an end angle of 0 the character keeps facing the way it went.
struct ScenarioStepModel::MovePersonageThrowPathScenarioStep final : CharacterScenarioStep {
    static void Describe(Fields<MovePersonageThrowPathScenarioStep>& fields);

    std::string pathId;
    game::AnimationKey AnimationKey{};
    float rotateEndAngle = 0;
};

/// Walks straight to a point. With an end angle of 0 the character keeps facing the way it went.
struct ScenarioStepModel::FreeMovePersonageScenarioStep final : CharacterScenarioStep {
    static void Describe(Fields<FreeMovePersonageScenarioStep>& fields);

    Vec3 target{0};
    AnimationKey animationKey{};
    float rotateEndAngle = 0;
};

struct ScenarioStepModel::PersonageRotateScenarioStep final : CharacterScenarioStep {
    static void Describe(Fields<PersonageRotateScenarioStep>& fields);

    float angle = 0;
    AnimationKey animationKey{};
};

struct ScenarioStepModel::HeadRotateScenarioStep final : CharacterScenarioStep {
    static void Describe(Fields<HeadRotateScenarioStep>& fields);

    float rotateAngle = 0;
};

struct ScenarioStepModel::PersonageAnimationScenarioStep final : CharacterScenarioStep {
    static void Describe(Fields<PersonageAnimationScenarioStep>& fields);

    bool RotateToCamera = false;
    game::AnimationKey AnimationKey{};
    std::string AnimationMode;
};

struct ScenarioStepModel::PersonageSpeechScenarioStep final : CharacterScenarioStep {
    static void Describe(Fields<PersonageSpeechScenarioStep>& fields);

    std::string speechId;
};

struct ScenarioStepModel::BirdsFly final : CharacterScenarioStep {
    static void Describe(Fields<BirdsFly>& fields);

    std::string pathId;
    Vec3 target{0};
    float z_up = 40;
    float z_end = 0;
    float rotateEndAngle = 0;
};

struct ScenarioStepModel::DialogScenarioStep final : ScenarioStepModel {
    static void Describe(Fields<DialogScenarioStep>& fields);

    std::string dialogId;
    bool ControlCharactersAnimations = true;
};

/// Moves the camera; from where it is when the start's x or y is -2147483648.
struct ScenarioStepModel::MoveCameraScenarioStep final : ScenarioStepModel {
    static void Describe(Fields<MoveCameraScenarioStep>& fields);

    Vec3 startCoordinates{0};
    Vec3 endCoordinates{0};
    bool notSave = false;
};

/// Zooms the camera; from where it is when the start is the lowest finite float.
struct ScenarioStepModel::ZoomCameraStep final : ScenarioStepModel {
    static void Describe(Fields<ZoomCameraStep>& fields);

    float StartPercent = 0;
    float EndPercent = 0;
    bool notSave = false;
};

struct ScenarioStepModel::BuildingUpgradeScenarioStep final : ScenarioStepModel {
    static void Describe(Fields<BuildingUpgradeScenarioStep>& fields);

    std::string buildingId;
    std::string upgradeId;
};

/// Gives a building another look. It is made in code, and never read from a file.
struct ScenarioStepModel::BuildingVisualScenarioStep final : ScenarioStepModel {
    std::string buildingId;
    std::string upgradeId;
    int visualId = 0;
};

struct ScenarioStepModel::BuildingAnimationScenarioStep final : ScenarioStepModel {
    static void Describe(Fields<BuildingAnimationScenarioStep>& fields);

    std::string buildingId;
    std::string animationId;
};

struct ScenarioStepModel::UnlockZone final : ScenarioStepModel {
    static void Describe(Fields<UnlockZone>& fields);

    std::string id;
    bool isLock = false;
};

struct ScenarioStepModel::LightScenarioStep final : ScenarioStepModel {
    static void Describe(Fields<LightScenarioStep>& fields);

    std::string lightId;
    bool on = false;
};

/// `action` names a `WeatherType` or a `GlobalEffectType`.
struct ScenarioStepModel::WeatherScenarioStep final : ScenarioStepModel {
    static void Describe(Fields<WeatherScenarioStep>& fields);

    std::string action;
};

/// A black screen with a text on it.
struct ScenarioStepModel::BlackStep final : ScenarioStepModel {
    static void Describe(Fields<BlackStep>& fields);

    bool on = false;
    std::string localizationKey;
};

struct ScenarioStepModel::CinemaStep final : ScenarioStepModel {
    static void Describe(Fields<CinemaStep>& fields);

    bool on = false;
};

struct ScenarioStepModel::ImageStep final : ScenarioStepModel {
    static void Describe(Fields<ImageStep>& fields);

    bool on = false;
    std::string image;
};

struct ScenarioStepModel::SplitScreenStep final : ScenarioStepModel {
    struct SplitScreenImg {
        static void Describe(Fields<SplitScreenImg>& fields);

        bool active = false;
        std::string imgName;
        float posOffset = 0;
        float startOffset = 0;
        float showDelay = 0;
    };

    static void Describe(Fields<SplitScreenStep>& fields);

    std::vector<SplitScreenImg> images;
};

struct ScenarioStepModel::MusicStep final : ScenarioStepModel {
    static void Describe(Fields<MusicStep>& fields);

    bool on = false;
};

/// Plays the introductory video again.
struct ScenarioStepModel::StartCartoon final : ScenarioStepModel {};

struct ScenarioStepModel::MiniGame final : ScenarioStepModel {
    static void Describe(Fields<MiniGame>& fields);

    std::string id;
    int gameType = 0;
};

struct ScenarioStepModel::TutorialScenarioStep final : ScenarioStepModel {
    static void Describe(Fields<TutorialScenarioStep>& fields);

    std::string tutorialId;
    bool checkCondition = false;
};

struct ScenarioStepModel::RewardScenarioStep final : ScenarioStepModel {
    static void Describe(Fields<RewardScenarioStep>& fields);

    std::string rewardId;
};

struct ScenarioStepModel::DownloadExpansionPack final : ScenarioStepModel {
    static void Describe(Fields<DownloadExpansionPack>& fields);

    std::string id;
};

} // namespace game
