#pragma once

#include "engine/base/ambient.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

class Font;
class JsonReader;
using FontPtr = std::shared_ptr<Font>;

/// Where drawing finds what templates and texts call for by name. Each look-up throws when there is no such thing.
class ArtSource : public Ambient<ArtSource> {
public:
    static constexpr std::string_view DefaultFontName = "Default";

    virtual SpritePtr GetSprite(std::string_view name) = 0;
    virtual MaterialPtr GetMaterial(std::string_view name) = 0;
    virtual FontPtr GetFont(std::string_view name) = 0;

protected:
    ~ArtSource() = default;
};

template <class T>
struct JsonCodec;

// In JSON each of these is its name; null and "" are none. A texture goes by the name of a sprite that lies on it. A
// material may also be {"shader": NAME, PROPERTY: VALUE...}, which makes one with values of its own.

template <>
struct JsonCodec<SpritePtr> {
    static void Read(const JsonReader& in, SpritePtr& sprite);
};

template <>
struct JsonCodec<TexturePtr> {
    static void Read(const JsonReader& in, TexturePtr& texture);
};

template <>
struct JsonCodec<MaterialPtr> {
    static void Read(const JsonReader& in, MaterialPtr& material);
};

template <>
struct JsonCodec<FontPtr> {
    static void Read(const JsonReader& in, FontPtr& font);
};

} // namespace engine
