#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/story/scenario_steps.h"

namespace game {

/// One picture of a split screen in the story. It is drawn taller than the strip it stands in, is placed for the
/// width of the screen, and after its delay fades in as it slides from its starting place to its own.
class SplitScreenItem final : public Component {
public:
    using ImgArgument = ScenarioStepModel::SplitScreenStep::SplitScreenImg;

    static void Describe(Fields<SplitScreenItem>& fields);

    /// `additionalSize` is the transparent margin around the pictures, which is not stretched with them.
    void Init(const ImgArgument& argument, Vec2 additionalSize);

private:
    Ref<Image> _image;
    engine::Sequence _showTween;
};

} // namespace game
