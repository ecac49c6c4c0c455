#pragma once

#include "engine/base/ambient.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/texture.h"

#include <string>

struct ImGuiContext;
struct ImFont;

namespace engine {

struct Sprite;

/// Draws a sprite of the game as an image of the current ImGui window, `size` pixels wide and high, or at its own size
/// in its texture's pixels.
void ImGuiSprite(const Sprite& sprite, glm::vec2 size = {});

/// Dear ImGui over the engine's picture, for tools such as the world editor's panels.
///
/// One context, fed each frame from the engine's input and clock, between `BeginFrame` and `EndFrame`; what it draws
/// goes through the engine's own device after every camera. It writes no settings file, and keyboard navigation is
/// off, so that it wants the keyboard only while a field is typed into.
class ImGuiLayer : public Ambient<ImGuiLayer> {
public:
    /// `fontFile` is the content of a TrueType file, drawn `fontPixels` high.
    ImGuiLayer(std::string fontFile, float fontPixels);
    ~ImGuiLayer();

    /// Starts a frame of the input that the engine has taken for this one; the ImGui calls of the frame follow. Once a
    /// frame of the engine: the first to ask, the world's input or the panels, starts it, and what is asked after the
    /// frame has ended reads that frame.
    /// Answers whether a frame is open to draw into: false once this frame's has ended.
    bool BeginFrame();
    /// Ends the frame, and hands its picture to the engine's drawing. A frame that was begun and never ended draws
    /// nothing, and the picture before it stays.
    void EndFrame();
    bool IsInFrame() const { return _inFrame; }

    /// Whether the pointer is over a panel, or a drag began on one: the world below must not take its presses. It
    /// reads this frame's input, and so begins the frame.
    bool WantsPointer();
    /// Whether a field is being typed into: shortcuts must not take the keys. It begins the frame too.
    bool WantsKeyboard();

    /// Converts a point of ImGui's space, from the top left, to a screen point of the engine, from the bottom left.
    glm::vec2 ToScreen(glm::vec2 point) const;

private:
    void SetStyle();
    void BuildFont(float pixels);
    void FeedInput();

    ImGuiContext* _context = nullptr;
    /// Kept as long as the atlas, which reads it when it is built.
    std::string _fontFile;
    std::shared_ptr<Texture> _fontTexture;
    DrawList _picture;
    std::string _clipboard;
    bool _inFrame = false;
    double _frameTime = 0;
};

} // namespace engine
