#pragma once

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/graphics_info.h"
#include "engine/render/material.h"

#include <optional>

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
};

/// All of the engine's OpenGL. It needs a current context for as long as it lives.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    GraphicsInfo Info() const;
    /// Throws, with the driver's message, when the shader does not compile.
    void Compile(const Shader& shader);
    void Draw(const RenderPass& pass, const DrawList& list);
    Bitmap Read(const Texture& target);
    /// Waits until all that was drawn has been rasterised.
    void Finish();
    /// Frees the textures and programs whose owners have gone.
    void CollectGarbage();

private:
    GlTexture& Uploaded(const Texture& texture);
    void UploadChanges(const Texture& texture);
    void BindTexture(int unit, const Texture* texture);
    void BindTarget(const Texture* target);
    void Upload(const DrawList& list);
    void Use(const Material& material, const RenderPass& pass);
    void CopyScreen(const RenderPass& pass);
    const Material& MaterialOf(const DrawState& state) const;

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint8_t> _patch;
    std::vector<std::shared_ptr<GlTexture>> _textures;
    std::vector<std::shared_ptr<GlProgram>> _programs;

    Texture _white;
    TexturePtr _screenCopy;
    MaterialPtr _plain;
    MaterialPtr _pagedPlain;
    MaterialPtr _maskShape;
};

} // namespace engine
