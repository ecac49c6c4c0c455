#include "model/world/animation_preset_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {
namespace {

/// In the order of `SpriteAlignment`.
const Vec2 Pivots[] = {{0.5f, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};

} // namespace

void WorldObjectAnimationStep::Describe(Fields<WorldObjectAnimationStep>& fields)
{
    fields.Add("Time", &WorldObjectAnimationStep::Time);
    fields.Add("Delay", &WorldObjectAnimationStep::Delay);
    fields.Add("Type", &WorldObjectAnimationStep::Type);
}

void WorldObjectAnimationStep::DescribeFamily(engine::Family<WorldObjectAnimationStep>& family)
{
    family.TagKey("Type");
    for (const char* type : {"Translate", "Rotate", "Scale", "Bounce", "Clear"})
        family.Add<VectorAnimationStep>(type);
    family.Add<FloatAnimationStep>("Fade");
    for (const char* type : {"Skeletal", "Flare", "None"})
        family.Add<WorldObjectAnimationStep>(type);
}

void VectorAnimationStep::Describe(Fields<VectorAnimationStep>& fields)
{
    fields.Add("Start", &VectorAnimationStep::Start);
    fields.Add("End", &VectorAnimationStep::End);
    fields.Include<WorldObjectAnimationStep>();
}

void FloatAnimationStep::Describe(Fields<FloatAnimationStep>& fields)
{
    fields.Add("Start", &FloatAnimationStep::Start);
    fields.Add("End", &FloatAnimationStep::End);
    fields.Include<WorldObjectAnimationStep>();
}

void AnimationPreset::Describe(Fields<AnimationPreset>& fields)
{
    fields.Add("Id", &AnimationPreset::Id);
    fields.Add("AnimationPivot", &AnimationPreset::AnimationPivot);
    fields.Add("steps", &AnimationPreset::steps);
}

void AnimationPresetModel::Describe(Fields<AnimationPresetModel>& fields)
{
    fields.Add("AnimationPresets", &AnimationPresetModel::AnimationPresets);
}

std::shared_ptr<AnimationPreset> AnimationPresetModel::GetAnimationPreset(std::string_view id) const
{
    return FindBy(AnimationPresets, &AnimationPreset::Id, id);
}

Vec2 AnimationPresetModel::GetPivotCoordsForPreset(std::string_view id) const
{
    const auto preset = GetAnimationPreset(id);
    if (!preset || std::size_t(preset->AnimationPivot) >= std::size(Pivots))
        throw std::out_of_range(fmt::format("there is no pivot for the animation preset \"{}\"", id));
    return Pivots[std::size_t(preset->AnimationPivot)];
}

} // namespace game
