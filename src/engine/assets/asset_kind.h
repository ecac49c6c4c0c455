#pragma once

#include <stdexcept>

namespace engine {

/// Each kind of asset has names of its own.
enum class AssetKind { Sprite, Template, Clip, Shader, Font, Sound, Data, Video };

/// An asset is missing or cannot be read. The message names it.
class AssetError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
