#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/render/frame/damage.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Texture;

/// Draws an upright rectangle of the world, centred on its node, to the screen or into a texture. While enabled it
/// draws every frame: those with a target first, and each kind by rising depth.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first camera that draws to the screen; null when there is none.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    /// What lies further than this beyond the camera's own z is not drawn.
    float Far() const { return _far; }
    void SetFar(float far) { _far = far; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// One bit for each `Node::Layer` that the camera sees.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    /// None to draw over what earlier cameras have drawn.
    const std::optional<Color>& ClearColor() const { return _clearColor; }
    void SetClearColor(std::optional<Color> color) { _clearColor = color; }
    /// Made by `Texture::RenderTarget`; null for the screen.
    const std::shared_ptr<Texture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<Texture> target) { _target = std::move(target); }

    /// The one subtree that the camera draws, instead of the whole stage; none for the stage. While the subtree is
    /// inactive or gone the camera draws nothing but its clear.
    const Ref<Node>& Root() const { return _root; }
    void SetRoot(Ref<Node> root)
    {
        _root = std::move(root);
        _hasRoot = bool(_root);
    }
    bool HasRoot() const { return _hasRoot; }

    /// Only these pixels of the screen are drawn, from the bottom left, where something opaque drawn later covers all
    /// the rest, as a tool's panels do; none for all of them. A camera with a target draws the same part of its view
    /// into it, within the box around them a texel wider on each side, for what reads the target smoothed. The boxes
    /// are drawn one after another, so a shader that reads the screen reads beyond its own box what is drawn so far.
    const std::optional<PixelBoxes>& Scissor() const { return _scissor; }
    void SetScissor(std::optional<PixelBoxes> scissor) { _scissor = scissor; }

    /// Width over height: that of the target or the screen, unless one is set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { _aspect = aspect; }
    glm::ivec2 PixelSize() const;
    /// What the camera sees of the world.
    Rect View() const;

    Vec2 ScreenToWorld(Vec2 pixel) const { return ViewportToWorld(pixel / Vec2(PixelSize())); }
    Vec2 WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Vec2(PixelSize()); }
    /// The viewport runs from (0, 0) at the bottom left of the view to (1, 1) at its top right.
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 world) const;

    /// Draws into the target now, even while disabled.
    void Render() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float _size = 540;
    float _far = 100'000;
    float _depth = 0;
    std::uint32_t _cullingMask = ~0u;
    std::optional<Color> _clearColor = Color{0, 0, 0, 1};
    std::shared_ptr<Texture> _target;
    std::optional<float> _aspect;
    std::optional<PixelBoxes> _scissor;
    Ref<Node> _root;
    bool _hasRoot = false;
};

} // namespace engine
