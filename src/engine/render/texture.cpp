#include "engine/render/texture.h"

#include "engine/render/gl/gl_objects.h"
#include "engine/render/render_system.h"

#include <stdexcept>
#include <utility>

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

void Texture::Paste(const Bitmap& patch, glm::ivec2 corner)
{
    _pixels.Paste(patch, corner);
    _opaque = _opaque && patch.IsOpaque();
    if (!IsUploaded())
        return;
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
    if (IsUploaded()) {
        _changedMin = {0, 0};
        _changedMax = _pixels.Size();
    }
}

void Texture::Unload()
{
    if (std::exchange(_sent, false) && RenderSystem::Exists())
        RenderSystem::Current().Unload(*this);
}

} // namespace engine
