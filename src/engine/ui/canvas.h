#pragma once

#include "engine/base/math.h"
#include "engine/render/components/sorting_group.h"

namespace engine {

class Camera;

/// The top of a tree of interface nodes, which are drawn and hit in the order of the hierarchy.
///
/// A root canvas lies in the world, over exactly what its camera sees, so that things can fly between the interface
/// and the scene. Its rectangle is the smallest one of the screen's shape that holds 1920 by 1080 units. A canvas
/// inside another is an ordinary node that sorts by a layer and an order of its own.
class Canvas final : public SortingGroup {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    static void Describe(Fields<Canvas>& fields);

    Canvas();

    /// The outermost canvas around this one, or itself.
    const Canvas& Root() const;

    /// That of the root: the one it was given, or else the main camera. Null when there is none.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    /// Takes the size and place that camera and screen now call for. Happens by itself every frame.
    void FollowCamera();

    // These need a camera.
    Vec2 ScreenSize() const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;

    /// Whether rays find its nodes. Canvases inside it have a switch of their own.
    void SetReceivesInput(bool receives) { _receivesInput = receives; }

    /// Its nodes that catch a ray at this point of the screen, back to front. What the camera does not see is not hit.
    std::vector<Node*> NodesAt(Vec2 pixel) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Camera& RequireCamera() const;

    Ref<Camera> _camera;
    bool _followsCamera = true;
    bool _receivesInput = true;
};

} // namespace engine
