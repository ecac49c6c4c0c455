#pragma once

#include "engine/json/fields.h"

#include <memory>

namespace engine {

class AudioClip;
class Material;
class Texture;
struct Sprite;

namespace detail {

template <class Asset>
struct AssetCodec {
    static void Read(const JsonReader& in, std::shared_ptr<Asset>& asset);
};

} // namespace detail

// In a template, a field that holds an asset is given the asset's name, or null. An unknown name is an error.
// clang-format off
template <> struct JsonCodec<std::shared_ptr<const Sprite>> : detail::AssetCodec<const Sprite> {};
template <> struct JsonCodec<std::shared_ptr<const AudioClip>> : detail::AssetCodec<const AudioClip> {};
template <> struct JsonCodec<std::shared_ptr<Material>> : detail::AssetCodec<Material> {};
template <> struct JsonCodec<std::shared_ptr<Texture>> : detail::AssetCodec<Texture> {};
// clang-format on

} // namespace engine
