/*
 * Fits root canvases to what their camera sees, and finds the nodes under a pixel. FollowCamera
 * sizes, scales and centres a root, while a nested canvas keeps its own rectangle and uses the
 * root's camera. NodesAt turns the pixel into a world point, tests the nodes above the canvas and
 * then walks down its tree. Enabled canvases register in the shared CanvasSet, whose LayOut calls
 * FollowCamera on the roots.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/components/masks.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_set.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/events/ray_target.h"

namespace engine {
namespace {

struct Ray {
    Vec2 point;
    std::uint32_t layers;
};

template <class T>
const T* LiveComponent(const Node& node)
{
    // The first component of the type decides: if it is not live the answer is null, even when a
    // live one follows.
    for (const auto& component : node.Components())
        if (const T* found = ComponentAs<T>(*component))
            return found->IsLive() ? found : nullptr;
    return nullptr;
}

/// Whether the ray may reach this node and those below it.
bool Admits(const Node& node, const Ray& ray)
{
    if (const auto* group = LiveComponent<CanvasGroup>(node); group && !group->BlocksRaycasts())
        return false;
    return !LiveComponent<StencilMask>(node) || RectangleContains(node, ray.point);
}

bool Catches(const Node& node, const Ray& ray)
{
    const auto catches = [&](const auto& component) {
        const auto* target = dynamic_cast<const IRayTarget*>(component.get());
        return target && component->IsLive() && target->CatchesRays() &&
               target->CatchesRayAt(Vec2(node.InverseTransformPoint(Vec3(ray.point, 0))));
    };
    // The shift binds tighter than the mask: for layer 5, bit 5 of the camera's culling mask must
    // be set.
    return (ray.layers >> node.Layer() & 1) && RectangleContains(node, ray.point) &&
           std::ranges::any_of(node.Components(), catches);
}

void CollectHits(Node& node, const Ray& ray, std::vector<Node*>& hits)
{
    if (!Admits(node, ray))
        return;
    if (Catches(node, ray))
        hits.push_back(&node);
    // A live nested canvas is left to its own NodesAt, so that its nodes are not reported twice.
    // Parents are pushed before their children, which gives the order back to front.
    for (const auto& child : node.Children())
        if (child->IsActiveSelf() && !LiveComponent<Canvas>(*child))
            CollectHits(*child, ray, hits);
}

} // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields<Canvas>& fields)
{
    fields.Include<SortedDrawable>();
    fields.Add("camera", &Canvas::_camera);
    fields.Add("followsCamera", &Canvas::_followsCamera);
    fields.Add("receivesInput", &Canvas::_receivesInput);
}

Canvas::Canvas()
{
    inHierarchyOrder = true;
    sortAtRoot = true;
}

void Canvas::OnEnabled()
{
    CanvasSet::Current().Add(*this);
    FollowCamera();
}

void Canvas::OnDisabled()
{
    CanvasSet::Current().Remove(*this);
}

const Canvas& Canvas::Root() const
{
    // The search starts one node up, so a canvas must sit on a node that has a parent.
    const Canvas* outer = GetNode().Parent()->GetInParents<Canvas>();
    return outer ? outer->Root() : *this;
}

Camera* Canvas::GetCamera() const
{
    const Ref<Camera>& chosen = Root()._camera;
    return chosen ? chosen.Get() : Camera::Main();
}

void Canvas::SetCamera(Camera* camera)
{
    _camera = camera;
    FollowCamera();
}

Camera& Canvas::RequireCamera() const
{
    return *Ref<Camera>(GetCamera());
}

void Canvas::FollowCamera()
{
    const Camera* camera = GetCamera();
    if (!camera || !_followsCamera || &Root() != this)
        return;

    const Rect view = camera->View();
    const float aspect = camera->Aspect();
    // At 4:3 this is max(1080, 1440) = 1440, for 1920 by 1440 units; at 2:1 it is max(1080, 960) =
    // 1080, for 2160 by 1080.
    const float height = std::max(ReferenceSize.y, ReferenceSize.x / aspect);
    const Vec2 size{height * aspect, height};
    const float scale = camera->Size() * 2 / height;

    // Setting any of these marks the whole tree as moved.
    Node& node = GetNode();
    if (node.Size() != size)
        node.SetSize(size);
    if (node.LocalScale() != Vec3(scale))
        node.SetLocalScale(scale);
    if (Vec2(node.Position()) != view.Center())
        node.SetPosition({view.Center(), node.Position().z});
}

Vec2 Canvas::ScreenSize() const
{
    return RequireCamera().PixelSize();
}

Vec2 Canvas::ScreenToWorld(Vec2 pixel) const
{
    return RequireCamera().ScreenToWorld(pixel);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const
{
    return RequireCamera().WorldToScreen(world);
}

std::vector<Node*> Canvas::NodesAt(Vec2 pixel) const
{
    const Camera* camera = GetCamera();
    if (!_receivesInput || !camera || camera->Target())
        return {};

    const Ray ray{camera->ScreenToWorld(pixel), camera->CullingMask()};
    // CollectHits starts at the canvas's own node, so a group or mask above it has to be asked
    // here.
    for (const Node* above = GetNode().Parent(); above; above = above->Parent())
        if (!Admits(*above, ray))
            return {};

    std::vector<Node*> hits;
    CollectHits(GetNode(), ray, hits);
    return hits;
}

} // namespace engine
