#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace engine {
class TweenAnimation;
}

namespace game {

/// A bubble with a short text that pops up by the `TweenAnimation` beside it, and goes the same way back.
class HintPresenter final : public Component {
public:
    static void Describe(Fields<HintPresenter>& fields);

    Label& Text() const { return *_text; }
    /// With `force` there is no animation.
    void Show(bool force = false);
    void Hide(bool force = false);
    bool Shown() const { return _shown; }

private:
    engine::TweenAnimation& Animation() const;

    Ref<Label> _text;
    bool _shown = false;
};

} // namespace game
