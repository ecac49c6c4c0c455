/*
 * Maps animation presets and their steps to and from JSON, and answers lookups of a preset or its
 * pivot by id. Reading goes through `ReadPresets`, which fills the model first and then walks the
 * same JSON again only to log steps of unknown kinds. The "Type" text of a step picks its class
 * through the family, so the name tables here and the family must agree.
 */
#include "model/world/animation_preset_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

#include <algorithm>

namespace game {
namespace {

/// In the order of `SpriteAlignment`.
const Vec2 Pivots[] = {{0.5f, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};

// `IsStepType` and `DescribeFamily` both use these two tables, so a kind added here is registered
// and passes the check at once. "Fade" stands in neither table and is spelled out in both
// functions.
constexpr const char* VectorSteps[] = {"Translate", "Rotate", "Scale", "Bounce", "Clear"};
constexpr const char* PlainSteps[] = {"Skeletal", "Flare", "None"};

bool IsStepType(std::string_view type)
{
    return type == "Fade" || std::ranges::find(VectorSteps, type) != std::end(VectorSteps) ||
           std::ranges::find(PlainSteps, type) != std::end(PlainSteps);
}

/// The presets as the family reads them, which leaves out a step of a kind it does not know. Every one left out is
/// logged, since the building whose part names that preset would arise without it.
void ReadPresets(AnimationPresetModel& model, const engine::JsonReader& in)
{
    in.Read(model.AnimationPresets);
    if (!in.IsArray())
        return;
    // The numbers logged count from 0 in the file, not in the list as read: for steps "Fade",
    // "Spin", "Scale" the log names step 1.
    for (std::size_t i = 0; i < in.Size(); ++i) {
        const engine::JsonReader preset = in[i];
        const auto steps = preset.IsObject() ? preset.Find("steps") : std::nullopt;
        if (!steps || !steps->IsArray())
            continue;
        const auto id = preset.Find("Id");
        for (std::size_t step = 0; step < steps->Size(); ++step) {
            const engine::JsonReader read = (*steps)[step];
            const auto type = read.IsObject() ? read.Find("Type") : std::nullopt;
            // A step whose type is absent or is not a string passes without a log line.
            if (type && type->IsString() && !IsStepType(type->String()))
                Log::Error("{}: preset \"{}\" step {} has the unknown type \"{}\"", in.Options().file,
                           id && id->IsString() ? id->String() : std::string(), step, type->String());
        }
    }
}

void WritePresets(const AnimationPresetModel& model, engine::JsonWriter& out)
{
    out.Write(model.AnimationPresets);
}

} // namespace

// Steps are written whole, zeros too, whatever leaves defaults out around them: a reader that starts a step from
// other values than ours still reads it right.
void WorldObjectAnimationStep::Describe(Fields<WorldObjectAnimationStep>& fields)
{
    fields.Add("Time", &WorldObjectAnimationStep::Time).alwaysWritten = true;
    fields.Add("Delay", &WorldObjectAnimationStep::Delay).alwaysWritten = true;
    // The tag is kept as a member too, since the class alone cannot tell a "Translate" step from a
    // "Rotate" one.
    fields.Add("Type", &WorldObjectAnimationStep::Type).alwaysWritten = true;
}

void WorldObjectAnimationStep::DescribeFamily(engine::Family<WorldObjectAnimationStep>& family)
{
    family.TagKey("Type");
    for (const char* type : VectorSteps)
        family.Add<VectorAnimationStep>(type);
    family.Add<FloatAnimationStep>("Fade");
    // These kinds have no values of their own, so the base class itself is made for them.
    for (const char* type : PlainSteps)
        family.Add<WorldObjectAnimationStep>(type);
}

void VectorAnimationStep::Describe(Fields<VectorAnimationStep>& fields)
{
    fields.Add("Start", &VectorAnimationStep::Start).alwaysWritten = true;
    fields.Add("End", &VectorAnimationStep::End).alwaysWritten = true;
    fields.Include<WorldObjectAnimationStep>();
}

void FloatAnimationStep::Describe(Fields<FloatAnimationStep>& fields)
{
    fields.Add("Start", &FloatAnimationStep::Start).alwaysWritten = true;
    fields.Add("End", &FloatAnimationStep::End).alwaysWritten = true;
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
    fields.Custom("AnimationPresets", ReadPresets, WritePresets);
}

std::shared_ptr<AnimationPreset> AnimationPresetModel::GetAnimationPreset(std::string_view id) const
{
    return FindBy(AnimationPresets, &AnimationPreset::Id, id);
}

Vec2 AnimationPresetModel::GetPivotCoordsForPreset(std::string_view id) const
{
    const auto preset = GetAnimationPreset(id);
    // The pivot's number is its place in `Pivots`: `BottomLeft` is 6 and gives (0, 0). `Custom` is
    // 9, one past the last of the nine entries, and throws. The null test must come first, as the
    // second test reads the preset.
    if (!preset || std::size_t(preset->AnimationPivot) >= std::size(Pivots))
        throw std::out_of_range(fmt::format("there is no pivot for the animation preset \"{}\"", id));
    return Pivots[std::size_t(preset->AnimationPivot)];
}

} // namespace game
