#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "model/config/events_model.h"

#include <functional>

namespace engine {
class ClipPlayer;
}

namespace game {

/// A present box that can fly, jump and open. Its template is "Present".
class PresentPresenter final : public Component {
public:
    /// A cubic curve from wherever the box is, in world space.
    struct BezierPoints {
        Vec3 first{0};
        Vec3 second{0};
        Vec3 end{0};
    };

    static void Describe(Fields<PresentPresenter>& fields);

    /// Shows the closed box in that colour.
    void Init(PresentType type);

    void SetBezierPoints(const BezierPoints& points) { _bezierPoints = points; }

    /// Flies along the curve and grows to full size; then jumps, if the template asks for it, and reports.
    void MoveToPos(std::function<void()> onSuccess = {});
    void Open(bool hideAfterOpen);

    /// Jumps until told otherwise. Answers the seconds of one jump.
    float Jump();

    CanvasGroup& Group() const { return *_group; }

    /// The box was pressed, which it can be once, and only if its template gives it a button.
    Signal<> OnClick;
    bool NeedJumpAfterCompleteFly = false;

private:
    void OnCreated() override;
    Task<> EndFlight(std::function<void()> onSuccess);

    Ref<Button> _button;
    Ref<engine::ClipPlayer> _skeleton;
    Ref<CanvasGroup> _group;
    BezierPoints _bezierPoints;
    PresentType _value = PresentType::Present_1;
};

} // namespace game
