#pragma once

#include "worldeditor/editor_system_controller.h"
#include "worldeditor/vocabulary.h"

#include <optional>

namespace editor {

/// The editor's camera: the designer pans it with the middle button, point for point, and zooms it with the wheel about
/// the cursor, out until the whole island shows and no further.
class WorldViewController final : public EditorBaseController {
public:
    /// Each notch of the wheel shows this much less or more.
    static constexpr float ZoomStep = 1.1f;
    /// The closest view: this many world units from the bottom to the top of the screen.
    static constexpr float MinSize = 120;

    explicit WorldViewController(Camera& mainCamera);

    Camera& MainCamera() const { return *_mainCamera; }

    /// The rectangle of the world that the widest view shows whole, with a margin.
    void SetWorldBounds(Rect bounds);
    /// The widest view: the whole island.
    float MaxSize() const { return _maxSize; }

    /// Keeps the world point under the press where the pointer goes: the view moves with the pointer, 1:1.
    void BeginPan(Vec2 screen);
    void Pan(Vec2 screen);
    /// Zooms in for positive notches, keeping the world point under `screen` where it is.
    void Zoom(float notches, Vec2 screen);
    /// Shows the whole island.
    void ShowWholeWorld();

    /// Moves the camera to x = position.x + offset, y = position.y in one second, eased in and out, in steps of a
    /// sixtieth of a second.
    Task<> MoveCameraToPoint(Vec3 position, float offset);

private:
    void Clamp();

    Ref<Camera> _mainCamera;
    Rect _world{{-2000, -2000}, {2000, 2000}};
    float _maxSize = 4000;
    std::optional<Vec2> _panFrom;
};

/// The camera moves and the map's effects, as the editor's panels reach them.
class WorldController final : public EditorBaseController {
public:
    explicit WorldController(Camera& mainCamera) : _view(mainCamera) {}

    editor::WorldViewController& WorldViewController() { return _view; }

private:
    editor::WorldViewController _view;
};

} // namespace editor
