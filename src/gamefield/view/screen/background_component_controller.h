#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

/// The picture behind a level. Around a field that is larger than its window the picture is drawn once more, in front
/// of the board, with a soft-edged hole: what lies outside the window fades into it.
class BackgroundComponentController final : public Component {
public:
    static void Describe(Fields<BackgroundComponentController>& fields);

    void ActivateFrame();
    /// Darkens the frame to `dim` times its brightness, to match a dimmed picture behind the board.
    void dimmerTo(float dim, float time);

private:
    void OnCreated() override;

    Ref<Image> _mainImage;
    Ref<Image> _maskImage;
    /// The width of the hole's soft edge, in world units.
    float _smooth = 0;
    engine::Tween _dimming;
};

} // namespace game
