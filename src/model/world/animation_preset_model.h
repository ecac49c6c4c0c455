#pragma once

#include "core/vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// One step of a preset. Those of the `Type` "Skeletal", "Flare" and "None" have no values.
struct WorldObjectAnimationStep {
    virtual ~WorldObjectAnimationStep() = default;
    static void Describe(Fields<WorldObjectAnimationStep>& fields);
    static void DescribeFamily(engine::Family<WorldObjectAnimationStep>& family);

    float Time = 0;
    float Delay = 0;
    std::string Type;
};

/// "Translate", "Rotate", "Scale", "Bounce" or "Clear".
struct VectorAnimationStep final : WorldObjectAnimationStep {
    static void Describe(Fields<VectorAnimationStep>& fields);

    Vec2 Start{0};
    Vec2 End{0};
};

/// "Fade".
struct FloatAnimationStep final : WorldObjectAnimationStep {
    static void Describe(Fields<FloatAnimationStep>& fields);

    float Start = 0;
    float End = 0;
};

enum class SpriteAlignment {
    Center,
    TopLeft,
    TopCenter,
    TopRight,
    LeftCenter,
    RightCenter,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Custom,
};

/// A named way for a part of a building to arise or go.
struct AnimationPreset {
    static void Describe(Fields<AnimationPreset>& fields);

    std::string Id;
    SpriteAlignment AnimationPivot{};
    std::vector<std::shared_ptr<WorldObjectAnimationStep>> steps;
};

struct AnimationPresetModel {
    static void Describe(Fields<AnimationPresetModel>& fields);

    std::shared_ptr<AnimationPreset> GetAnimationPreset(std::string_view id) const;

    /// As fractions of the sprite, from its lower left corner. Throws for an unknown preset or a `Custom` pivot.
    Vec2 GetPivotCoordsForPreset(std::string_view id) const;

    std::vector<std::shared_ptr<AnimationPreset>> AnimationPresets;
};

} // namespace game
