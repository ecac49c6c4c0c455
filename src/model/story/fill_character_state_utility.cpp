/*
 * Works out the end state of each character by applying the steps of a scenario to its record in
 * list order, without any waiting or animation. Fill first gathers the steps that matter, then
 * applies those of characters that have at least one step worth a record. Later steps build on the
 * position and angle left by earlier ones, so the order must be kept.
 */
#include "model/story/fill_character_state_utility.h"

#include "model/lookup.h"
#include "model/state/characters_state_data.h"
#include "model/story/scenario_steps.h"
#include "model/world/world_model.h"

#include <cmath>

namespace game {
namespace {

using Step = ScenarioStepModel;

/// In the isometric world a point lies as deep as it lies high.
Vec3 WithDepth(Vec2 point)
{
    return {point, point.y};
}

Vec3 CompleteDepth(Vec3 point)
{
    // A depth of 0 counts as not given and is taken from the height: (3, 5, 0) becomes (3, 5, 5),
    // while (3, 5, 2) stays.
    return point.z == 0 ? WithDepth(point) : point;
}

/// A turn alone is not worth a record.
bool NeedsRecord(const Step& step)
{
    return step.As<Step::CreatePersonageScenarioStep>() || step.As<Step::MovePersonageThrowPathScenarioStep>() ||
           step.As<Step::FreeMovePersonageScenarioStep>() || step.As<Step::HidePersonageScenarioStep>() ||
           step.As<Step::PersonageAnimationScenarioStep>();
}

bool ChangesRecord(const Step& step)
{
    return NeedsRecord(step) || step.As<Step::PersonageRotateScenarioStep>();
}

float EndAngle(float configured, Vec3 from, Vec2 to)
{
    // An angle of 0 counts as not configured; the character then faces the way it walked.
    return configured != 0 ? configured : FillCharacterStateUtility::CalcRotateAngle(WithDepth(to), from);
}

void WalkPath(const Step::MovePersonageThrowPathScenarioStep& walk, const WorldModel& world, CharacterStateData& state)
{
    const auto path = FindBy(world.Path, &PathModel::ID, walk.pathId);
    if (!path || path->WayPoints.size() < 2)
        throw std::runtime_error("the path \"" + walk.pathId + "\" is missing, or has fewer than two points");

    // Counted from the end: last[0] is the final point and last[1] the one before it, so the
    // character faces along the last stretch. This is why two points are needed.
    const auto last = path->WayPoints.rbegin();
    state.RotateAngle = EndAngle(walk.rotateEndAngle, WithDepth(last[1]), last[0]);
    state.Position = WithDepth(last[0]);
}

void Apply(const Step& step, const WorldModel& world, CharacterStateData& state)
{
    // Every step starts from idle, so an animation lasts only when no later step of the character
    // follows it.
    state.AnimationId = AnimationKey::Idle;
    if (const auto* create = step.As<Step::CreatePersonageScenarioStep>()) {
        state.Position = CompleteDepth(create->coordinatesForSpawn);
        state.RotateAngle = create->rotateStartAngle;
        // Of all the steps, creation alone shows a hidden character again; a move leaves it
        // hidden.
        state.IsHide = false;
        state.AnimationId = create->AnimationKey;
    } else if (const auto* move = step.As<Step::FreeMovePersonageScenarioStep>()) {
        // The angle comes first, because it needs the position from which the move starts.
        state.RotateAngle = EndAngle(move->rotateEndAngle, state.Position, move->target);
        state.Position = CompleteDepth(move->target);
    } else if (const auto* walk = step.As<Step::MovePersonageThrowPathScenarioStep>()) {
        WalkPath(*walk, world, state);
    } else if (const auto* turn = step.As<Step::PersonageRotateScenarioStep>()) {
        state.RotateAngle = turn->angle;
    } else if (const auto* animate = step.As<Step::PersonageAnimationScenarioStep>()) {
        state.AnimationId = animate->AnimationKey;
    } else if (step.As<Step::HidePersonageScenarioStep>()) {
        state.IsHide = true;
    }
}

} // namespace

void FillCharacterStateUtility::Fill(const ScenarioSteps& steps, const WorldModel& world,
                                     CharactersStateData& characters)
{
    std::vector<const Step::CharacterScenarioStep*> counted;
    for (const auto& step : steps)
        if (ChangesRecord(*step))
            counted.push_back(step->As<Step::CharacterScenarioStep>());

    for (const auto* step : counted) {
        const auto needsSameRecord = [step](const auto* other) {
            return other->personageId == step->personageId && NeedsRecord(*other);
        };
        // The whole list is searched, not just the earlier steps, so a turn that comes before the
        // creation is applied too. A character that only turns is never looked up in the records.
        if (std::ranges::any_of(counted, needsSameRecord))
            Apply(*step, world, characters.FindCharacter(step->personageId));
    }
}

float FillCharacterStateUtility::CalcRotateAngle(Vec3 target, Vec3 position)
{
    const Vec3 way = target - position;
    // The arc tangent may be negative, so a full turn is added and the remainder taken: a way of
    // -1 in x and 0 in depth gives -90, then 270. Heading 0 points towards greater depth and 90
    // towards greater x.
    return std::fmod(glm::degrees(std::atan2(way.x, way.z)) + 360, 360.f);
}

} // namespace game
