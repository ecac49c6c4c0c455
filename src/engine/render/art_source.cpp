/*
 * Reads sprites, textures, fonts and materials from JSON by looking their names up in the current
 * ArtSource. A material can also be an object, which copies a named one and sets properties on the
 * copy according to the types its shader declares.
 */
#include "engine/render/art_source.h"

#include "engine/json/fields.h"

namespace engine {
namespace {

constexpr std::string_view ShaderKey = "shader";

// Takes the look-up as a member pointer, so that sprites, fonts and materials share the handling
// of null, "" and errors.
template <class Pointer>
Pointer ReadNamed(const JsonReader& in, Pointer (ArtSource::*get)(std::string_view))
{
    if (in.IsNull() || in.String().empty())
        return nullptr;
    try {
        return (ArtSource::Current().*get)(in.String());
    } catch (const std::exception& error) {
        in.Fail(error.what());
    }
}

void ReadProperty(const JsonReader& in, std::string_view name, Material& material)
{
    const auto& properties = material.GetShader().Properties();
    const auto property = std::ranges::find(properties, name, &Shader::Property::name);
    if (!material.HasProperty(name))
        in.Fail("the shader has no such property");

    // The test for the end comes first because the later branches read `property->initial`. A name
    // that the material accepts but the shader doesn't list is read as a texture.
    if (property == properties.end() || std::holds_alternative<TexturePtr>(property->initial)) {
        material.SetTexture(name, in.As<TexturePtr>());
    } else if (std::holds_alternative<float>(property->initial)) {
        material.SetFloat(name, in.Float());
    } else if (std::holds_alternative<Vec2>(property->initial)) {
        material.SetVector(name, in.As<Vec2>());
    } else if (in.IsString()) {
        // A four-part value may be written as a colour string or as a plain Vec4.
        const auto color = in.As<Color>();
        material.SetVector(name, Vec4(color.r, color.g, color.b, color.a));
    } else {
        material.SetVector(name, in.As<Vec4>());
    }
}

} // namespace

void JsonCodec<SpritePtr>::Read(const JsonReader& in, SpritePtr& sprite)
{
    sprite = ReadNamed(in, &ArtSource::GetSprite);
}

void JsonCodec<TexturePtr>::Read(const JsonReader& in, TexturePtr& texture)
{
    const auto sprite = in.As<SpritePtr>();
    texture = sprite ? sprite->texture : nullptr;
}

void JsonCodec<FontPtr>::Read(const JsonReader& in, FontPtr& font)
{
    font = ReadNamed(in, &ArtSource::GetFont);
}

void JsonCodec<MaterialPtr>::Read(const JsonReader& in, MaterialPtr& material)
{
    if (!in.IsObject()) {
        material = ReadNamed(in, &ArtSource::GetMaterial);
        return;
    }

    const std::optional<JsonReader> shader = in.Find(ShaderKey);
    const MaterialPtr shared = shader ? ReadNamed(*shader, &ArtSource::GetMaterial) : nullptr;
    if (!shared)
        in.Fail("a material needs a \"shader\"");
    // Cloning keeps the values set below off the material that the look-up returned.
    material = shared->Clone();
    for (const Json::Member& member : in.Members())
        if (member.key != ShaderKey)
            ReadProperty(in.At(member), member.key, *material);
}

} // namespace engine
