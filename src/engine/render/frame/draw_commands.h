#pragma once

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/graphics_info.h"

#include <exception>
#include <memory>
#include <optional>
#include <variant>

namespace engine {

/// Where and how one draw list is drawn.
struct RenderPass {
    /// Null for the window.
    const Texture* target = nullptr;
    glm::ivec2 targetSize{};
    /// The part of the world that fills the target.
    Rect view;
    std::optional<Color> clearColor;
    float seconds = 0;
    /// The only pixels of the target that the pass clears and draws; none for all of them.
    std::optional<PixelBoxes> scissor;
    /// Whether it draws the window's picture, or a picture of the window taken instead, whose alpha nobody sees.
    bool ofWindow = false;

    bool operator==(const RenderPass&) const = default;
};

/// The veil of the list that the pass folds into all that lies beneath it, rather than drawing it: in a picture of the
/// window that the pass clears, so that the clearing takes the veil's map too.
inline const Veil* FoldedVeil(const RenderPass& pass, const DrawList& list)
{
    return pass.ofWindow && pass.clearColor && list.GetVeil() ? &*list.GetVeil() : nullptr;
}

/// What the render thread is asked to do, in the order asked. Each command holds what it names until the commands are
/// cleared, on the main thread, so that the render thread never frees what the game made.
namespace command {

/// The first copy of a texture's pixels; none for a render target, which starts transparent.
struct Upload {
    std::shared_ptr<const Texture> texture;
    Bitmap pixels;
};

/// New pixels for part of a texture: `rows` are bottom row first, as OpenGL counts them.
struct Patch {
    std::shared_ptr<const Texture> texture;
    glm::ivec2 min{};
    Bitmap rows;
};

/// Drops the graphics card's copy of a texture.
struct Release {
    std::shared_ptr<const Texture> texture;
};

struct Draw {
    RenderPass pass;
    std::shared_ptr<const Texture> target;
    const DrawList* list = nullptr;
    /// Into the window: where given, the pass draws into the picture kept for the window, and only these pixels of it
    /// unless they are all; null draws straight into the window.
    const Damage* damage = nullptr;
};

/// Fills `*pixels` from the target, or from the window's picture where it is null; the main thread waits for them.
struct Read {
    std::shared_ptr<const Texture> target;
    Bitmap* pixels = nullptr;
};

/// Compiles `*shader`, which the main thread waits for.
struct Compile {
    const Shader* shader = nullptr;
};

struct Describe {
    GraphicsInfo* info = nullptr;
};

/// Waits until all that was drawn has been rasterised.
struct Finish {};
/// Shows the window's picture.
struct Present {};
/// Frees what the graphics card holds for textures and shaders that have gone.
struct CollectGarbage {};

} // namespace command

using DrawCommand =
    std::variant<command::Upload, command::Patch, command::Release, command::Draw, command::Read, command::Compile,
                 command::Describe, command::Finish, command::Present, command::CollectGarbage>;

/// All that the render thread is asked to do at one hand-over, mostly one frame: the main thread fills one set while
/// the render thread carries out the other. The draw lists are the set's own, and keep their memory from frame to
/// frame.
class DrawCommands {
public:
    /// Frees what the commands hold; only once the render thread is done with them.
    void Clear();
    bool IsEmpty() const { return _commands.empty(); }

    /// A cleared list of this set's, to paint into and then hand to a `command::Draw`.
    DrawList& NewList();
    void Add(DrawCommand command) { _commands.push_back(std::move(command)); }

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    /// Whether carrying these out leaves the window's picture and every texture as they were: they only wait for the
    /// graphics card, compile, describe it or read pixels back.
    bool OnlyAsks() const;
    /// Whether carrying these out would leave the same pixels that `other` left: these only draw and show, with the
    /// same passes and lists as those of `other` (the seconds too where a shader reads them), whatever `other` sent to
    /// the graphics card ahead of them.
    bool DrawsTheSameAs(const DrawCommands& other) const;
    /// Where these only send textures, draw and show as `other` did, in the same passes, and change little of the
    /// window's picture, has their passes into the window draw into the picture kept for it, and says so; `other` is
    /// what the window shows. A texture sent changes the pixels of every batch that reads it. Where that picture holds
    /// it (`kept`), they draw only the pixels that they change.
    bool LimitToChangesSince(const DrawCommands& other, bool kept);
    /// Whether those that `LimitToChangesSince` limited change no pixel at all, as where only what lies hidden moved.
    bool ChangesNoPixel() const { return _damage.IsEmpty(); }
    /// Whether those that `LimitToChangesSince` limited send pixels to the graphics card, which must reach it though
    /// they change none of the picture, as where a texture is sent for what lies hidden.
    bool Sends() const { return !_sent.empty(); }

private:
    std::vector<DrawCommand> _commands;
    std::vector<std::unique_ptr<DrawList>> _lists;
    std::size_t _listsUsed = 0;
    Damage _damage;
    /// The textures whose pixels these send, where `LimitToChangesSince` has limited them.
    std::vector<const Texture*> _sent;
};

} // namespace engine
