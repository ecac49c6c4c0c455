#include "engine/assets/asset_codecs.h"

#include "engine/assets/assets.h"

#include <fmt/format.h>

namespace engine::detail {
namespace {

void Fetch(const std::string& name, std::shared_ptr<const Sprite>& sprite)
{
    sprite = Assets::Current().GetSprite(name);
}

void Fetch(const std::string& name, std::shared_ptr<Texture>& texture)
{
    texture = Assets::Current().GetTexture(name);
}

void Fetch(const std::string& name, std::shared_ptr<Material>& material)
{
    material = Assets::Current().GetMaterial(name);
}

void Fetch(const std::string& name, std::shared_ptr<const AudioClip>& sound)
{
    sound = Assets::Current().FindSound(name);
    if (!sound)
        throw AssetError(fmt::format("there is no Sound \"{}\"", name));
}

} // namespace

template <class Asset>
void AssetCodec<Asset>::Read(const JsonReader& in, std::shared_ptr<Asset>& asset)
{
    if (in.IsNull())
        return asset.reset();
    try {
        Fetch(in.String(), asset);
    } catch (const AssetError& error) {
        in.Fail(error.what());
    }
}

template struct AssetCodec<const Sprite>;
template struct AssetCodec<const AudioClip>;
template struct AssetCodec<Material>;
template struct AssetCodec<Texture>;

} // namespace engine::detail
