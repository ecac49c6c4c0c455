#pragma once

#include "engine/render/frame/draw_commands.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/gl_sampling.h"
#include "engine/render/gl/graphics_info.h"
#include "engine/render/material.h"

#include <atomic>

namespace engine {

// The settings that the device draws with, for a program beside it that draws as it does.

/// The blending of `mode`, on colours multiplied by their alpha.
void ApplyBlend(BlendMode mode);
/// Where the attribute at `location` lies in each vertex of the array buffer bound; a `fraction` of bytes is read as
/// numbers from 0 to 1.
void DescribeAttribute(unsigned location, int count, unsigned type, std::size_t stride, std::size_t offset,
                       bool fraction = false);

/// All of the engine's OpenGL. It lives on the render thread, and needs a current context for as long as it lives. It
/// reads of a texture only its size and sampling: the pixels come with the commands.
class GlDevice {
public:
    /// `windowKeepsPicture`: the window's back buffer still holds each frame once it has been shown.
    explicit GlDevice(bool windowKeepsPicture = false);
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    GraphicsInfo Info() const;
    /// Throws, with the driver's message, when the shader does not compile.
    void Compile(const Shader& shader);
    /// `pixels` empty makes a transparent texture of the texture's size.
    void Upload(const Texture& texture, Bitmap pixels);
    /// `rows` are bottom row first; `min` counts from the top left.
    void Patch(const Texture& texture, glm::ivec2 min, const Bitmap& rows);
    void Release(const Texture& texture);
    /// Draws into a target, or into the window. With `damage` given, a pass into the window draws within the damage
    /// alone unless it is all: into the window where it keeps what it shows, else into the picture that the device
    /// keeps for it.
    void Draw(const RenderPass& pass, const DrawList& list, const Damage* damage = nullptr);
    /// Copies the window's picture to its back buffer, where the frame to be shown was drawn into it.
    void ShowPicture();
    Bitmap Read(const Texture& target);
    /// The window's picture, as the last pass into it left it, where that pass was given damage; else empty.
    Bitmap ReadPicture();
    /// With BRAMBLEFORD_CHECK_PARTIAL=1 each frame drawn in part is drawn whole beside it, the two are compared as it
    /// is shown, and where they differ the first pixel and the boxes are logged as an error.
    static bool CheckPartialFrames();
    /// How many frames drawn in part have differed from the same frames drawn whole, under that check.
    static int PartialMismatches() { return _partialMismatches.load(); }
    /// Waits until all that was drawn has been rasterised.
    void Finish();
    /// Frees the textures and programs whose owners have gone.
    void CollectGarbage();

private:
    /// The shader of a batch and the values that it is drawn with.
    struct Shading {
        const Shader* shader;
        std::span<const Shader::Value> values;
        /// Whether it draws beneath the veil that the pass folds into what it draws.
        bool veiled = false;

        bool operator==(const Shading& other) const
        {
            return shader == other.shader && values.data() == other.values.data() && veiled == other.veiled;
        }
    };

    GlTexture& Uploaded(const Texture& texture) const;
    void BindTexture(int unit, const Texture* texture);
    void BindTarget(const Texture* target);
    /// The pixels of the framebuffer bound, `size` of them from the bottom left, top row first.
    Bitmap ReadBound(glm::ivec2 size);
    void Upload(const DrawList& list);
    void Use(const Shading& shading, const RenderPass& pass);
    void CopyScreen(const RenderPass& pass);
    /// Finds the pixels that each quad and triangle of the list may touch, once for all the boxes of a pass.
    void FindPixelsOfShapes(const RenderPass& pass, const DrawList& list);
    /// Sends, for each batch, only those of its triangles that may touch `box`: the rest would cost the software
    /// renderer their vertices and their setup for no pixel, as many times over as the frame has boxes.
    void UploadIndicesWithin(const RenderPass& pass, const DrawList& list, const PixelBox& box);
    /// Within `box` alone where it is given, from the triangles that `UploadIndicesWithin` sent for it.
    void DrawBatches(const RenderPass& pass, const DrawList& list, const PixelBox* box = nullptr);
    /// `index` is the batch's place in the list, which says whether it lies beneath a veil folded into it.
    Shading ShadingOf(const Batch& batch, std::size_t index, const DrawList& list) const;
    /// Clears the pass's target, or the box that the scissor leaves, with the veil's map on the clearing colour.
    void Clear(const RenderPass& pass, const DrawList& list) const;
    /// Has each batch read its texture through a sampler that knows no mipmaps, from the one picture that its
    /// triangles would read through the mipmaps where there is one, which costs a software renderer a third less for
    /// each pixel; else through the texture's own settings. Chosen from all of a batch's triangles, whichever of its
    /// boxes it is drawn in.
    void ChooseSamplers(const RenderPass& pass, const DrawList& list);
    /// Has the bound texture read from its picture of `level` on, as a sampler without mipmaps reads it.
    void ReadFromLevel(GlTexture& texture, int level);
    void DrawWholeToCompare(const RenderPass& pass, const DrawList& list, const Damage& damage);
    void CompareWithWhole();

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _extraBuffer = 0;
    unsigned _indexBuffer = 0;
    /// Samplers of one picture alone, bilinear: one clamped to the edge and one that repeats.
    unsigned _oneLevel[2] = {};
    unsigned _samplerBound = 0;
    std::vector<std::uint32_t> _indices;
    /// Those of `_indices` that one box of a frame drawn in part draws, with where each batch's begin and how many.
    std::vector<std::uint32_t> _boxIndices;
    struct IndexRange {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::vector<IndexRange> _boxRanges;
    /// Of each quad and triangle of the list, in the order of its batches' entries, the pixels that it may touch.
    std::vector<PixelBox> _shapePixels;
    /// Where each batch's own begin among them.
    std::vector<std::size_t> _firstShapes;
    /// How a batch reads its texture: through the texture's own settings, or through a sampler of one picture alone
    /// and from which.
    struct Sampler {
        unsigned name = 0;
        int level = 0;
    };
    /// Of each batch of the list.
    std::vector<Sampler> _samplers;
    std::vector<Vec4> _extras;
    std::vector<std::shared_ptr<GlTexture>> _textures;
    std::vector<std::shared_ptr<GlProgram>> _programs;

    TexturePtr _white;
    TexturePtr _screenCopy;
    /// Where the window's back buffer holds nothing once it has been shown: what the window shows, kept from frame to
    /// frame so that a frame may draw only what it changes, and copied to the window at each show. A frame that changes
    /// much is drawn straight into the window, which spares the copy, and the next one that could draw in part draws
    /// it whole.
    TexturePtr _picture;
    const bool _windowKeepsPicture;
    /// Whether the last pass into the window went into the picture.
    bool _intoPicture = false;
    /// Whether the last pass into the window was given damage.
    bool _drawnInPart = false;
    /// That of the last pass into the window.
    glm::ivec2 _windowSize{0};
    /// Whether a pass of the frame to be shown has.
    bool _pictureDrawn = false;
    /// The veil that the pass being drawn folds into what lies beneath it rather than drawing it.
    const Veil* _veil = nullptr;
    MaterialPtr _plain;
    /// The plain shader's pixels where a batch has no texture, without reading the white one in its place.
    MaterialPtr _flat;
    MaterialPtr _maskShape;
    const bool _checkPartial;
    /// Under the check, the frame being drawn in part drawn whole, and the boxes of its last pass.
    TexturePtr _compared;
    std::vector<PixelBox> _comparedBoxes;
    bool _comparedDrawn = false;
    static inline std::atomic<int> _partialMismatches = 0;
    int _partialCompared = 0;
};

} // namespace engine
