/*
 * Keeps a texture's picture and notes what the graphics card still has to be sent. `Paste` widens
 * a changed rectangle, `Replace` marks the whole picture, and `CardRows` cuts out a part with its
 * rows in OpenGL's order. Changes are noted once the texture counts as sent, a mark that `Unload`
 * takes back.
 */
#include "engine/render/texture.h"

#include "engine/render/gl/gl_objects.h"
#include "engine/render/render_system.h"

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

Texture::Texture(Bitmap pixels, Sampling sampling)
    : _size(pixels.Size()), _sampling(sampling), _pixels(std::move(pixels))
{
}

Texture::Texture(glm::ivec2 size, Loader loader, Sampling sampling)
    : _size(size), _sampling(sampling), _loader(std::move(loader))
{
}

std::shared_ptr<Texture> Texture::RenderTarget(glm::ivec2 size)
{
    return std::make_shared<Texture>(size, Loader(), Sampling{.mipmaps = false});
}

Bitmap Texture::Pixels() const
{
    return _loader ? _loader() : _pixels;
}

Bitmap Texture::CardRows(const Bitmap& pixels, glm::ivec2 min, glm::ivec2 size)
{
    constexpr std::size_t Channels = 4;
    const std::span<const std::uint8_t> all = pixels.Bytes();
    const std::size_t rowBytes = std::size_t(size.x) * Channels;
    // Appended row by row rather than filled first: a film's frame is a few megabytes each time.
    std::vector<std::uint8_t> rows;
    rows.reserve(rowBytes * std::size_t(size.y));
    for (int row = 0; row < size.y; ++row) {
        // Rows are read from the bottom up: with `min.y` 2 and three rows, row 0 comes from the
        // picture's row 4 and row 2 from its row 2.
        const std::size_t from =
            (std::size_t(min.y + size.y - 1 - row) * std::size_t(pixels.Size().x) + std::size_t(min.x)) * Channels;
        rows.insert(rows.end(), all.begin() + std::ptrdiff_t(from), all.begin() + std::ptrdiff_t(from + rowBytes));
    }
    return Bitmap::FromBytes(size, std::move(rows));
}

void Texture::Paste(const Bitmap& patch, glm::ivec2 corner)
{
    _pixels.Paste(patch, corner);
    // A patch that is not opaque ends the claim, and an opaque one cannot restore it, since the
    // rest is not looked at.
    _opaque = _opaque && patch.IsOpaque();
    _copyForCard = {};
    if (!IsUploaded())
        return;
    // Asked before the corners are written, since it reads them. A 4 by 4 patch at (0, 0) and then
    // a 2 by 2 one at (10, 10) make (0, 0) to (12, 12).
    const bool hadChanges = HasChanges();
    _changedMin = hadChanges ? glm::min(_changedMin, corner) : corner;
    _changedMax = hadChanges ? glm::max(_changedMax, corner + patch.Size()) : corner + patch.Size();
}

void Texture::Replace(Bitmap& pixels)
{
    if (pixels.Size() != _pixels.Size())
        throw std::invalid_argument("A texture's picture is replaced by one of another size");
    std::swap(_pixels, pixels);
    // Not looked through again: a film replaces its picture every frame.
    _opaque = false;
    _copyForCard = {};
    if (IsUploaded()) {
        _changedMin = {0, 0};
        _changedMax = _pixels.Size();
    }
}

void Texture::Replace(Bitmap& pixels, Bitmap copy)
{
    if (copy.Size() != pixels.Size())
        throw std::invalid_argument("A copy for the graphics card differs in size from its picture");
    Replace(pixels);
    // Stored after the exchange, which clears `_copyForCard`.
    if (IsUploaded())
        _copyForCard = std::move(copy);
}

void Texture::Unload()
{
    // The flag is lowered even without a render system, and a second call does nothing.
    if (std::exchange(_sent, false) && RenderSystem::Exists())
        RenderSystem::Current().Unload(*this);
}

} // namespace engine
