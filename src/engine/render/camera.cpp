/*
 * Converts between the world and the camera's view, and signs the camera up with the render system
 * while it is enabled. The conversions all start from View, which follows the node, the size and
 * the aspect at the time of the call, so nothing has to be refreshed after a change.
 */
#include "engine/render/camera.h"

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

std::uint32_t ReadLayerBits(const JsonReader& in)
{
    std::uint32_t bits = 0;
    // The list [0, 3] gives 1 + 8 = 9, and a repeated layer changes nothing. Shifting a 32-bit
    // value by 32 or more is undefined, hence the range.
    for (std::size_t i = 0; i < in.Size(); ++i)
        bits |= 1u << in[i].Integer(0, 31);
    return bits;
}

} // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields)
{
    fields.Add("size", &Camera::_size);
    fields.Add("far", &Camera::_far);
    fields.Add("depth", &Camera::_depth);
    fields.Add("clearColor", &Camera::_clearColor);
    fields.Add("cullingMask", &Camera::_cullingMask);
    fields.Custom("layers", [](Camera& camera, const JsonReader& in) { camera._cullingMask = ReadLayerBits(in); });
    fields.Custom("hiddenLayers",
                  [](Camera& camera, const JsonReader& in) { camera._cullingMask &= ~ReadLayerBits(in); });
    // A size of (0, 0) stands for no target. Setting one makes a new texture, so whoever holds the
    // old one no longer sees what is drawn.
    fields.Property(
        "targetSize", [](const Camera& camera) { return camera._target ? Vec2(camera._target->Size()) : Vec2(0); },
        [](Camera& camera, Vec2 size) {
            camera._target = size.x >= 1 && size.y >= 1 ? Texture::RenderTarget(size) : nullptr;
        });
}

Camera* Camera::Main()
{
    return RenderSystem::Current().MainCamera();
}

float Camera::Aspect() const
{
    const Vec2 pixels = PixelSize();
    return _aspect.value_or(pixels.x / pixels.y);
}

glm::ivec2 Camera::PixelSize() const
{
    return _target ? _target->Size() : Screen::Current().Size();
}

Rect Camera::View() const
{
    // At a size of 540 and an aspect of 16 to 9 the view is 1920 by 1080 units.
    return Rect::Around(GetNode().Position(), Vec2(Aspect(), 1) * (2 * _size));
}

Vec2 Camera::ViewportToWorld(Vec2 point) const
{
    const Rect view = View();
    return view.min + point * view.Size();
}

Vec2 Camera::WorldToViewport(Vec2 world) const
{
    const Rect view = View();
    return (world - view.min) / view.Size();
}

void Camera::Render() const
{
    if (!_target)
        throw std::logic_error(GetNode().Path() + " has no target to draw into");
    RenderSystem::Current().Draw(*this, _target.get());
}

void Camera::OnEnabled()
{
    RenderSystem::Current().AddCamera(*this);
}

void Camera::OnDisabled()
{
    RenderSystem::Current().RemoveCamera(*this);
}

} // namespace engine
