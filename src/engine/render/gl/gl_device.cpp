/*
 * Replays a DrawList through OpenGL ES 3 into a texture, the window or a picture kept for the
 * window. Draw binds the target, uploads vertices and indices and chooses samplers, then clears
 * and draws once, or once per box where damage or a scissor limits the pass. Programs and
 * framebuffers are made on first use, but a texture's pixels must be uploaded before it is drawn.
 * The vertex array and vertex buffer bound by the constructor stay bound, and later uploads rely
 * on that. Textures and programs are shared with their owners, and CollectGarbage frees those that
 * the device alone still holds.
 */
#include "engine/render/gl/gl_device.h"

#include "engine/base/log.h"
#include "engine/render/gl/gl_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

/// Where the shaders read `extra`, which comes from a buffer of its own.
constexpr GLuint ExtraAttribute = 3;

constexpr std::string_view PlainShader = "vec4 Shade() { return Sample(uv) * tint; }";
constexpr std::string_view FlatShader = "vec4 Shade() { return tint; }";
// A discarded fragment never reaches the stencil operation, so only texels with an alpha of at
// least 0.5 shape the mask. The colour returned goes nowhere, since Apply turns colour writes off
// for masks.
constexpr std::string_view MaskShapeShader = "vec4 Shade() { if (Sample(uv).a < 0.5) discard; return vec4(0.0); }";

struct BlendFactors {
    GLenum source, destination, sourceAlpha, destinationAlpha;
};

// Source colours arrive multiplied by alpha, so Normal adds them as they are: red at half alpha,
// (0.5, 0, 0, 0.5), over opaque blue gives (0.5, 0, 0.5, 1). Additive, Multiply and Screen leave
// the target's alpha unchanged.
BlendFactors FactorsOf(BlendMode mode)
{
    switch (mode) {
    case BlendMode::Additive: return {GL_ONE, GL_ONE, GL_ZERO, GL_ONE};
    case BlendMode::Multiply: return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE};
    case BlendMode::Screen: return {GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE};
    case BlendMode::Opaque: return {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
    case BlendMode::Normal: break;
    }
    return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

// The operation runs only where the stencil equals the reference in the tested bits. GL_REPLACE
// writes the reference whole, so its bits outside testedBits can still change a pixel that passed.
GLenum OperationOf(Stencil::Action action)
{
    switch (action) {
    case Stencil::Action::EnterMask: return GL_INCR;
    case Stencil::Action::LeaveMask: return GL_DECR;
    case Stencil::Action::MarkSpriteMask: return GL_REPLACE;
    case Stencil::Action::Draw: break;
    }
    return GL_KEEP;
}

void Switch(GLenum feature, bool on)
{
    on ? glEnable(feature) : glDisable(feature);
}

// Sets the stencil test and the colour writes together, so that a batch shaping a mask paints
// nothing. The colour mask stays as the last call left it, and glClear obeys it too.
void Apply(Stencil stencil)
{
    Switch(GL_STENCIL_TEST, stencil != Stencil());
    glStencilFunc(GL_EQUAL, stencil.reference, stencil.testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, OperationOf(stencil.action));
    const bool paints = stencil.action == Stencil::Action::Draw;
    glColorMask(paints, paints, paints, paints);
}

/// Limits what follows to `box`, or lets it reach the whole target.
void Scissor(const std::optional<PixelBox>& box)
{
    if (!box)
        return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects a negative width or height, so an inverted box is turned into an empty one
    // that lets nothing through.
    glScissor(box->min.x, box->min.y, std::max(box->max.x - box->min.x, 0), std::max(box->max.y - box->min.y, 0));
}

} // namespace

void GlDevice::Clear(const RenderPass& pass, const DrawList& list) const
{
    // Colour writes must be on again first: after a batch that shaped a mask, glClear would
    // otherwise leave the colour as it was.
    Apply(Stencil());
    GLbitfield buffers = 0;
    if (const auto& color = pass.clearColor) {
        // The target holds colours multiplied by alpha, so a clear colour of (1, 0.5, 0, 0.5)
        // becomes (0.5, 0.25, 0, 0.5). A black veil of alpha 0.5 then makes it (0.25, 0.125, 0,
        // 0.75).
        glm::vec4 cleared{color->r * color->a, color->g * color->a, color->b * color->a, color->a};
        if (_veil)
            cleared = _veil->color + (1 - _veil->color.a) * cleared;
        glClearColor(cleared.r, cleared.g, cleared.b, cleared.a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // With the depth that shares its buffer, which nothing reads: the software renderer clears the two at once as a
    // plain fill, where the stencil's bits alone cost it a read and a write of every pixel.
    if (std::ranges::any_of(list.Batches(), [](const Batch& batch) { return batch.state.stencil != Stencil(); }))
        buffers |= GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    // With no clear colour and no stencil in use the mask is 0, which clears nothing. glClear
    // obeys the scissor, so in Draw's loop it touches one box alone.
    glClear(buffers);
}

namespace {

/// Colours are bytes that the shader reads as fractions.
void DescribeVertexAttribute(GLuint location, GLint count, GLenum type, std::size_t offset, bool fraction = false)
{
    DescribeAttribute(location, count, type, sizeof(DrawVertex), offset, fraction);
}

// OpenGL ignores the name 0 in a deletion, so a texture that never became a target needs no check.
// The emptied struct has name 0, by which FreeOrphans knows it as freed.
void Free(GlTexture& texture)
{
    glDeleteFramebuffers(1, &texture.framebuffer);
    glDeleteRenderbuffers(1, &texture.stencil);
    glDeleteTextures(1, &texture.name);
    texture = {};
}

void Free(GlProgram& program)
{
    glDeleteProgram(program.name);
    program = {};
}

// A use count of 1 means that only the device's own list still holds the object. The OpenGL names
// are freed first, then the emptied entries are erased.
template <class Object>
void FreeOrphans(std::vector<std::shared_ptr<Object>>& objects)
{
    for (const auto& object : objects)
        if (object.use_count() == 1)
            Free(*object);
    std::erase_if(objects, [](const auto& object) { return object->name == 0; });
}

// glGetString returns null on an error, from which a std::string must not be built, so that case
// gives an empty text.
std::string DriverText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int DriverLimit(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

void ApplyBlend(BlendMode mode)
{
    const BlendFactors factors = FactorsOf(mode);
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    glBlendFuncSeparate(factors.source, factors.destination, factors.sourceAlpha, factors.destinationAlpha);
}

void DescribeAttribute(unsigned location, int count, unsigned type, std::size_t stride, std::size_t offset,
                       bool fraction)
{
    glEnableVertexAttribArray(location);
    // With an array buffer bound, the last argument is a byte offset into it. The attribute
    // remembers that buffer, whichever one is bound later.
    glVertexAttribPointer(location, count, type, fraction, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

GlDevice::GlDevice(bool windowKeepsPicture)
    : _white(std::make_shared<Texture>(Bitmap({1, 1}, Pixel(255)), Sampling{.mipmaps = false})),
      _windowKeepsPicture(windowKeepsPicture),
      _plain(Material::FromSource("plain", PlainShader)),
      _flat(Material::FromSource("flat", FlatShader)),
      _maskShape(Material::FromSource("mask shape", MaskShapeShader)),
      _checkPartial(CheckPartialFrames())
{
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_extraBuffer);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array records the attributes and the index buffer set below, so it has to be
    // bound before them.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _extraBuffer);
    // Only the layout is set here. Upload enables the array for a list that has extras, and while
    // it is disabled the constant below is read.
    glVertexAttribPointer(ExtraAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4), nullptr);
    // What the shaders read as `extra` where no vertex of a list has one.
    glVertexAttrib4f(ExtraAttribute, 0, 0, 0, 0);
    // Bound last of the array buffers, because Upload sends the vertices to whichever one is
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeVertexAttribute(0, 2, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeVertexAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeVertexAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color), true);
    DescribeVertexAttribute(4, 1, GL_FLOAT, offsetof(DrawVertex, glow));
    glDisable(GL_DITHER);
    // BindTexture puts this texture in place of a missing one, so its pixels must be there before
    // the first draw.
    Upload(*_white, _white->Pixels());
    // Indexed by whether the texture repeats: 0 clamps and 1 wraps. GL_LINEAR as the shrinking
    // filter reads the base level alone, which ReadFromLevel selects.
    glGenSamplers(2, _oneLevel);
    for (const bool repeat : {false, true}) {
        const GLuint sampler = _oneLevel[repeat];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// Frees the OpenGL objects even where textures and shaders still share them. What those hold is
// left with name 0, at which Compile links a program anew.
GlDevice::~GlDevice()
{
    for (const auto& texture : _textures)
        Free(*texture);
    for (const auto& program : _programs)
        Free(*program);
    glDeleteSamplers(2, _oneLevel);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_extraBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

GraphicsInfo GlDevice::Info() const
{
    return {.name = DriverText(GL_RENDERER),
            .vendor = DriverText(GL_VENDOR),
            .version = DriverText(GL_VERSION),
            .maxTextureSize = DriverLimit(GL_MAX_TEXTURE_SIZE),
            .maxCubemapSize = DriverLimit(GL_MAX_CUBE_MAP_TEXTURE_SIZE),
            .renderTargetCount = DriverLimit(GL_MAX_DRAW_BUFFERS)};
}

// Links once and reuses the program until its name is 0. If LinkProgram throws, nothing is added
// to the list and the shader stays as it was.
void GlDevice::Compile(const Shader& shader)
{
    if (!shader._compiled || shader._compiled->name == 0)
        shader._compiled = _programs.emplace_back(std::make_shared<GlProgram>(LinkProgram(shader)));
}

void GlDevice::Draw(const RenderPass& pass, const DrawList& list, const Damage* damage)
{
    if (!pass.target) {
        // Damage that covers everything counts too: such a frame is drawn whole, but still into
        // the picture where the window does not keep its own.
        _drawnInPart = damage != nullptr;
        _intoPicture = _drawnInPart && !_windowKeepsPicture;
        // Stays set over all the passes of a frame, until ShowPicture takes it back.
        _pictureDrawn = _pictureDrawn || _drawnInPart;
        if (_intoPicture && (!_picture || _picture->Size() != pass.targetSize)) {
            _picture = Texture::RenderTarget(pass.targetSize);
            Upload(*_picture, {});
        }
    }
    if (!pass.target)
        _windowSize = pass.targetSize;
    BindTarget(pass.target);
    glViewport(0, 0, pass.targetSize.x, pass.targetSize.y);
    // The order matters from here: Clear and ShadingOf read the veil, and ChooseSamplers reads
    // both the veil and the indices that Upload gathers.
    _veil = FoldedVeil(pass, list);
    Upload(list);
    ChooseSamplers(pass, list);
    if ((!damage || damage->IsAll()) && !pass.scissor) {
        Clear(pass, list);
        return DrawBatches(pass, list);
    }
    // The clear and every batch again, but only within each box: the pixels come out as a whole frame would make them.
    const PixelBox whole{glm::ivec2(0), pass.targetSize};
    // A side that sets no limit stands in as one whole box, so the loops serve damage, a scissor
    // or both. Two damaged boxes against three shown ones give at most six to draw.
    const std::span<const PixelBox> damaged = damage && !damage->IsAll() ? damage->Boxes() : std::span(&whole, 1);
    const std::span<const PixelBox> drawn = pass.scissor ? pass.scissor->Boxes() : std::span(&whole, 1);
    FindPixelsOfShapes(pass, list);
    for (const PixelBox& changed : damaged)
        for (const PixelBox& shown : drawn) {
            const PixelBox box = changed.Within(shown);
            if (box.IsEmpty())
                continue;
            Scissor(box);
            Clear(pass, list);
            UploadIndicesWithin(pass, list, box);
            DrawBatches(pass, list, &box);
        }
    // The scissor test would otherwise outlast this pass and cut the next one's clear and drawing.
    Scissor(std::nullopt);
    if (!damage || damage->IsAll())
        return;
    if (_checkPartial) {
        // The index buffer holds the triangles of the last box drawn, so the full list has to go
        // back before the whole frame is drawn from it.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(_indices).size_bytes()), _indices.data(),
                     GL_STREAM_DRAW);
        DrawWholeToCompare(pass, list, *damage);
    }
}

// Walks the entries of each batch, where one with QuadBit is a quad of four consecutive vertices
// and any other begins a triangle of three entries. The entries {QuadBit | 8, 0, 1, 2} give two
// shapes, from vertices 8 to 11 and from 0 to 2, so the next batch's shapes begin two further on.
void GlDevice::FindPixelsOfShapes(const RenderPass& pass, const DrawList& list)
{
    const std::span<const DrawVertex> vertices = list.Vertices();
    // Takes the bounding box of the corners, so a slanted triangle may be counted in a box that it
    // misses. The scissor then drops what falls outside.
    const auto pixelsOf = [&](auto corners, std::uint32_t offset) {
        Vec2 min = vertices[corners[0] + offset].position;
        Vec2 max = min;
        for (const std::uint32_t corner : corners) {
            min = glm::min(min, vertices[corner + offset].position);
            max = glm::max(max, vertices[corner + offset].position);
        }
        return Damage::PixelsOf(min, max, pass.view, pass.targetSize);
    };
    constexpr std::array<std::uint32_t, 4> QuadCorners{0, 1, 2, 3};

    _shapePixels.clear();
    _firstShapes.clear();
    for (const Batch& batch : list.Batches()) {
        _firstShapes.push_back(_shapePixels.size());
        const std::span<const std::uint32_t> entries = batch.triangles;
        for (std::size_t entry = 0; entry < entries.size();) {
            if (entries[entry] & Batch::QuadBit) {
                _shapePixels.push_back(pixelsOf(QuadCorners, entries[entry] & ~Batch::QuadBit));
                ++entry;
                continue;
            }
            _shapePixels.push_back(pixelsOf(entries.subspan(entry, 3), 0));
            entry += 3;
        }
    }
}

// Replaces the contents of the index buffer for one box. It needs the results of
// FindPixelsOfShapes for the same list and pass.
void GlDevice::UploadIndicesWithin(const RenderPass& pass, const DrawList& list, const PixelBox& box)
{
    _boxIndices.clear();
    _boxRanges.clear();
    for (std::size_t i = 0; const Batch& batch : list.Batches()) {
        // Added before the batch can be skipped, so that _boxRanges keeps one entry for each batch
        // and DrawBatches can index it by the batch's place. A skipped batch keeps a count of 0.
        IndexRange& range = _boxRanges.emplace_back(IndexRange{.first = _boxIndices.size()});
        const std::span<const std::uint32_t> entries = batch.triangles;
        std::size_t shape = _firstShapes[i++];
        // A batch that lies wholly outside the box changes none of its pixels.
        if (!box.Overlaps(Damage::PixelsOf(batch.min, batch.max, pass.view, pass.targetSize)))
            continue;
        // The shape number must advance for each quad or triangle, drawn or not, in step with the
        // walk in FindPixelsOfShapes.
        for (std::size_t entry = 0; entry < entries.size(); ++shape) {
            if (entries[entry] & Batch::QuadBit) {
                if (box.Overlaps(_shapePixels[shape])) {
                    const std::uint32_t first = entries[entry] & ~Batch::QuadBit;
                    for (const std::uint32_t corner : DrawList::QuadTriangles)
                        _boxIndices.push_back(first + corner);
                }
                ++entry;
                continue;
            }
            if (box.Overlaps(_shapePixels[shape]))
                _boxIndices.insert(_boxIndices.end(), entries.begin() + std::ptrdiff_t(entry),
                                   entries.begin() + std::ptrdiff_t(entry + 3));
            entry += 3;
        }
        range.count = _boxIndices.size() - range.first;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(_boxIndices).size_bytes()), _boxIndices.data(),
                 GL_STREAM_DRAW);
}

// Runs within Draw and reuses its viewport, vertices, veil and samplers. With no box given,
// DrawBatches takes the full index ranges.
void GlDevice::DrawWholeToCompare(const RenderPass& pass, const DrawList& list, const Damage& damage)
{
    if (!_compared || _compared->Size() != pass.targetSize) {
        _compared = Texture::RenderTarget(pass.targetSize);
        Upload(*_compared, {});
    }
    BindTarget(_compared.get());
    Clear(pass, list);
    DrawBatches(pass, list);
    // Copied, because the comparison waits until ShowPicture.
    _comparedBoxes.assign(damage.Boxes().begin(), damage.Boxes().end());
    _comparedDrawn = true;
}

void GlDevice::CompareWithWhole()
{
    if (!std::exchange(_comparedDrawn, false))
        return;
    // Logs at the 1st, 101st, 201st comparison and so on, which shows that the check is running.
    if (++_partialCompared % 100 == 1)
        Log::Warning("Compared {} frames drawn in part with the same frames drawn whole", _partialCompared);
    const Bitmap partly = ReadPicture();
    const Bitmap whole = Read(*_compared);
    const glm::ivec2 size = partly.Size();
    for (int row = 0; row < size.y; ++row) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel drawn = partly.At(x, row);
            const Pixel expected = whole.At(x, row);
            if (std::memcmp(&drawn, &expected, sizeof drawn) == 0)
                continue;
            std::string boxes;
            // Boxes count y from the bottom while the message counts from the top: in a picture
            // 100 high, a box from 10 to 30 is printed as 70 to 90.
            for (const PixelBox& box : _comparedBoxes)
                boxes += fmt::format(" [{},{} - {},{})", box.min.x, size.y - box.max.y, box.max.x, size.y - box.min.y);
            ++_partialMismatches;
            Log::Error("A frame drawn in part differs from the same frame drawn whole, first at x {} y {} from the top "
                       "({},{},{},{} against {},{},{},{}); it drew{}",
                       x, row, drawn.r, drawn.g, drawn.b, drawn.a, expected.r, expected.g, expected.b, expected.a,
                       boxes);
            // Stops at the first differing pixel, so a frame adds at most one to the mismatches.
            return;
        }
    }
}

// Draws the batches in list order, changing the program and its uniforms only where the shading
// differs from the batch before. The indices come from the running sum of the batch counts, or
// from _boxRanges when a box is given.
void GlDevice::DrawBatches(const RenderPass& pass, const DrawList& list, const PixelBox* box)
{
    std::size_t firstIndex = 0;
    std::optional<Shading> inUse;
    for (std::size_t i = 0; const Batch& batch : list.Batches()) {
        const IndexRange drawn = box ? _boxRanges[i] : IndexRange{firstIndex, batch.IndexCount()};
        ++i;
        // A veil folded into all beneath it is not drawn itself.
        if (drawn.count == 0 || (_veil && i - 1 == _veil->batch)) {
            // Skipped batches still take up room in the full index buffer. With counts of 6, 12
            // and 3 the third begins at 18, whether or not the second was drawn.
            firstIndex += batch.IndexCount();
            continue;
        }
        const Shading shading = ShadingOf(batch, i - 1, list);
        // Copied anew for each such batch, so that it sees what the batches before it have just
        // drawn.
        if (shading.shader->ReadsScreen())
            CopyScreen(pass);
        if (std::exchange(inUse, shading) != shading)
            Use(shading, pass);
        BindTexture(MainTextureUnit, batch.state.texture);
        const Sampler& sampler = _samplers[i - 1];
        // The sampler stays bound to the unit between passes, so _samplerBound is never reset.
        // Name 0 hands the reading back to the texture's own settings.
        if (std::exchange(_samplerBound, sampler.name) != sampler.name)
            glBindSampler(MainTextureUnit, sampler.name);
        // The base level belongs to the texture and not to the sampler, so a batch that uses the
        // texture's own settings must also put back level 0 after one that changed it.
        if (batch.state.texture)
            ReadFromLevel(Uploaded(*batch.state.texture), sampler.level);
        Apply(batch.state.stencil);
        // The offset is in bytes: a range that begins at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(drawn.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(drawn.first * sizeof(std::uint32_t)));
        firstIndex += batch.IndexCount();
    }
}

// Does nothing unless a pass into the window has been given damage since the last call.
void GlDevice::ShowPicture()
{
    if (!std::exchange(_pictureDrawn, false))
        return;
    // Comes before the early return, so that the check also covers a window that keeps its own
    // picture.
    CompareWithWhole();
    if (_windowKeepsPicture)
        return;
    const glm::ivec2 size = _picture->Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Uploaded(*_picture).framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GlDevice::Read(const Texture& target)
{
    BindTarget(&target);
    return ReadBound(target.Size());
}

// glReadPixels gives the bottom row first, hence the flip. Rows of four-byte pixels meet its
// default alignment of 4, so they carry no padding.
Bitmap GlDevice::ReadBound(glm::ivec2 size)
{
    Bitmap pixels(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    pixels.FlipVertically();
    return pixels;
}

// Empty where the last window pass had no damage, since that pass went straight to the window and
// the picture may hold an older frame.
Bitmap GlDevice::ReadPicture()
{
    if (!_drawnInPart)
        return {};
    if (!_windowKeepsPicture)
        return Read(*_picture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadBound(_windowSize);
}

void GlDevice::Finish()
{
    glFinish();
}

// Owners only drop their share of a texture or program. The OpenGL objects go here, or with the
// device.
void GlDevice::CollectGarbage()
{
    FreeOrphans(_textures);
    FreeOrphans(_programs);
}

// Takes the pixels by value because it flips them: OpenGL expects the bottom row first. Each call
// makes a new OpenGL texture, and the one it replaces waits for CollectGarbage.
void GlDevice::Upload(const Texture& texture, Bitmap pixels)
{
    if (pixels.IsEmpty())
        pixels = Bitmap(texture.Size());
    pixels.FlipVertically();

    texture._uploaded = _textures.emplace_back(std::make_shared<GlTexture>());
    texture._uploaded->size = pixels.Size();
    glGenTextures(1, &texture._uploaded->name);
    glBindTexture(GL_TEXTURE_2D, texture._uploaded->name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Size().x, pixels.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Bytes().data());
    ApplySampling(texture.GetSampling());
}

// Sets the level on whatever texture is bound to the active unit, so the caller must bind this
// same one first. The remembered level spares repeated calls.
void GlDevice::ReadFromLevel(GlTexture& texture, int level)
{
    if (std::exchange(texture.baseLevel, level) != level)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
}

void GlDevice::Patch(const Texture& texture, glm::ivec2 min, const Bitmap& rows)
{
    const glm::ivec2 size = rows.Size();
    glBindTexture(GL_TEXTURE_2D, Uploaded(texture).name);
    // The mipmaps are made from the largest picture.
    ReadFromLevel(Uploaded(texture), 0);
    // Turns a place counted from the top into one counted from the bottom: 20 rows at y 10 in a
    // texture 100 high start at 100 - 10 - 20 = 70.
    glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, texture.Size().y - min.y - size.y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.Bytes().data());
    if (texture.GetSampling().mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

// Only lets go of the share. A later draw with this texture throws in Uploaded until its pixels
// are sent again.
void GlDevice::Release(const Texture& texture)
{
    texture._uploaded.reset();
}

GlTexture& GlDevice::Uploaded(const Texture& texture) const
{
    if (!texture._uploaded)
        throw std::logic_error("A texture was drawn before its pixels were sent");
    return *texture._uploaded;
}

// Leaves the unit active, which ReadFromLevel relies on. A missing texture reads as white, so it
// leaves the tint unchanged.
void GlDevice::BindTexture(int unit, const Texture* texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Uploaded(texture ? *texture : *_white).name);
}

bool GlDevice::CheckPartialFrames()
{
    // The environment is read once, at the first call, and a change to it afterwards has no
    // effect.
    static const bool check = [] {
        const char* setting = std::getenv("BRAMBLEFORD_CHECK_PARTIAL");
        return setting && std::string_view(setting) == "1";
    }();
    return check;
}

// Null means the window, or the picture while the last window pass is directed there. A texture
// gets its framebuffer the first time it is a target and keeps it until it is freed.
void GlDevice::BindTarget(const Texture* target)
{
    if (!target && _intoPicture)
        target = _picture.get();
    if (!target)
        return glBindFramebuffer(GL_FRAMEBUFFER, 0);

    GlTexture& texture = Uploaded(*target);
    if (texture.framebuffer != 0)
        return glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer);

    glGenRenderbuffers(1, &texture.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, texture.stencil);
    // Masks need a stencil, which shares its storage with a depth buffer and must match the size
    // of the colour texture.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target->Size().x, target->Size().y);
    glGenFramebuffers(1, &texture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, texture.stencil);
}

// Gathers the indices of all batches end to end in list order, the layout that the running sums in
// DrawBatches and ChooseSamplers count on.
void GlDevice::Upload(const DrawList& list)
{
    _indices.clear();
    for (const Batch& batch : list.Batches())
        batch.AppendIndices(_indices);
    if (list.HasExtras()) {
        list.WriteExtras(_extras);
        glBindBuffer(GL_ARRAY_BUFFER, _extraBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(_extras).size_bytes()), _extras.data(), GL_STREAM_DRAW);
        // Without this the vertices sent below would overwrite the extras.
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glEnableVertexAttribArray(ExtraAttribute);
    } else {
        glDisableVertexAttribArray(ExtraAttribute);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(_indices).size_bytes()), _indices.data(),
                 GL_STREAM_DRAW);
}

// Prepares the program, uniforms, property textures and blending for a shading. A veiled shading
// has a program of its own, linked when first needed, so one shader may own two.
void GlDevice::Use(const Shading& shading, const RenderPass& pass)
{
    const Shader& shader = *shading.shader;
    if (shading.veiled && (!shader._veiled || shader._veiled->name == 0))
        shader._veiled = _programs.emplace_back(std::make_shared<GlProgram>(LinkProgram(shader, true)));
    else if (!shading.veiled)
        Compile(shader);
    const GlProgram& program = shading.veiled ? *shader._veiled : *shader._compiled;
    glUseProgram(program.name);
    if (shading.veiled) {
        // The same two terms that Clear applies to the clear colour: what the veil adds, and the
        // share of the colour beneath that it lets through.
        glUniform3f(program.veilColor, _veil->color.r, _veil->color.g, _veil->color.b);
        glUniform1f(program.veilKeep, 1 - _veil->color.a);
    }

    // Subtracting the centre and multiplying by the scale takes the view to -1 to 1: for x from 0
    // to 8 the centre is 4 and the scale 0.25, so 8 gives 1.
    const Vec2 centre = pass.view.Center();
    const Vec2 scale = 2.f / pass.view.Size();
    glUniform4f(program.view, centre.x, centre.y, scale.x, scale.y);
    glUniform2f(program.targetSize, float(pass.targetSize.x), float(pass.targetSize.y));
    glUniform1f(program.time, pass.seconds);

    // Only texture properties use up a unit. The values must follow the order of the program's
    // properties, since the two are paired by index.
    int unit = FirstPropertyTextureUnit;
    for (std::size_t i = 0; i < program.properties.size(); ++i) {
        const Shader::Value& value = shading.values[i];
        const GLint location = program.properties[i];
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* pair = std::get_if<glm::vec2>(&value)) {
            glUniform2fv(location, 1, &pair->x);
        } else if (const auto* vector = std::get_if<glm::vec4>(&value)) {
            glUniform4fv(location, 1, &vector->x);
        } else {
            BindTexture(unit, std::get<TexturePtr>(value).get());
            glUniform1i(location, unit++);
        }
    }

    ApplyBlend(shader.Blend());
}

void GlDevice::CopyScreen(const RenderPass& pass)
{
    // The copy is whole, whatever part of the target is being drawn.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    // A blit obeys the scissor, so a box still set would leave the rest of the copy out of date.
    glDisable(GL_SCISSOR_TEST);
    if (!_screenCopy || _screenCopy->Size() != pass.targetSize) {
        _screenCopy = Texture::RenderTarget(pass.targetSize);
        Upload(*_screenCopy, {});
    }

    // A blit, since a plain copy refuses a window that has no alpha channel.
    BindTexture(ScreenTextureUnit, _screenCopy.get());
    // Binds the copy for both reading and drawing, and makes its framebuffer if it has none. The
    // next binding then changes only the side that is read.
    BindTarget(_screenCopy.get());
    // Reads from where this pass draws: its own target, the picture standing in for the window, or
    // the window itself. Draw has already bound it, so its framebuffer exists.
    const Texture* read = pass.target ? pass.target : _intoPicture ? _picture.get() : nullptr;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read ? Uploaded(*read).framebuffer : 0);
    const glm::ivec2 size = pass.targetSize;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindTarget(pass.target);
    Switch(GL_SCISSOR_TEST, scissored);
}

void GlDevice::ChooseSamplers(const RenderPass& pass, const DrawList& list)
{
    _samplers.clear();
    std::size_t firstIndex = 0;
    for (const Batch& batch : list.Batches()) {
        // Only the plain shader is known to read its texture where the triangles' own coordinates fall.
        const Texture* texture = batch.state.texture;
        const std::size_t index = _samplers.size();
        // Left as it is, name 0 and level 0 mean the texture's own settings. Each batch gets an
        // entry, since DrawBatches looks them up by the batch's place.
        Sampler& chosen = _samplers.emplace_back();
        if (texture && texture->GetSampling().mipmaps && ShadingOf(batch, index, list).shader == &_plain->GetShader())
            if (const std::optional<int> level =
                    LevelRead(list.Vertices(), std::span(_indices).subspan(firstIndex, batch.IndexCount()),
                              Vec2(pass.targetSize) / pass.view.Size(), Vec2(Uploaded(*texture).size)))
                chosen = {_oneLevel[texture->GetSampling().repeat], *level};
        firstIndex += batch.IndexCount();
    }
}

// Mask shapes take the mask shader whatever shader the batch names, and no veil, since they paint
// nothing.
GlDevice::Shading GlDevice::ShadingOf(const Batch& batch, std::size_t index, const DrawList& list) const
{
    if (batch.state.stencil.action != Stencil::Action::Draw)
        return {&_maskShape->GetShader(), _maskShape->Values()};
    // With the veil at batch 5, batches 0 to 4 are shaded through it, DrawBatches skips 5, and
    // those from 6 on are drawn as usual.
    const bool veiled = _veil && index < _veil->batch;
    const auto own = [&](const Material& material) {
        return Shading{&material.GetShader(), material.Values(), veiled};
    };
    // The white texture reads as exactly 1, so a batch without one shows its tint alone: on the software renderer that
    // spares a third of what each of its pixels costs, as under every window's dimming.
    if (!batch.shader)
        return own(batch.state.texture ? *_plain : *_flat);
    return {batch.shader, list.ValuesOf(batch), veiled};
}

} // namespace engine
