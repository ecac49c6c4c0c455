#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_event.h"
#include "meta/story/tutorial/tutorial_pointer_handler.h"

namespace game {

/// Within how many degrees of upright a piece at `degrees` is: 0 to 180.
float DeviationFromUpright(float degrees);

/// One piece of a rotate puzzle, turned by dragging the pointer round its centre. The tutorial's pointer handler on the
/// same node passes it the presses, so that the tutorial can drive it too.
class RotateMinigamePiece final : public Component,
                                  public ITutorialPointerDownHandler,
                                  public ITutorialPointerUpHandler,
                                  public engine::IDragHandler {
public:
    static void Describe(Fields<RotateMinigamePiece>& fields);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

    engine::Tween MakeActive();
    engine::Tween MakeInActive();
    void DisableDrag() { _canRotate = false; }

    bool IsComplete() const;
    bool DragInProcess() const { return _dragInProcess; }
    void SetDragInProcess(bool dragging) { _dragInProcess = dragging; }
    bool DragAvailable() const { return _canRotate; }
    bool CheckToComplete() const { return _checkToComplete; }
    bool NeedScale() const { return _needScale; }
    Image& GetImage() const { return *_image; }

    Signal<RotateMinigamePiece&> StartDrag;
    Signal<RotateMinigamePiece&> EndDrag;
    Signal<RotateMinigamePiece&, const engine::PointerEvent&> Dragging;

private:
    void OnCreated() override;

    Ref<Image> _image;
    bool _active = true;
    bool _canRotate = true;
    float _maxAngleToComplete = 10;
    bool _checkToComplete = true;
    bool _needScale = false;
    bool _dragInProcess = false;
};

} // namespace game
