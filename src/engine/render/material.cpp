/*
 * Keeps a shader's property values in a list parallel to the shader's properties, so that one
 * index serves both. The constructor fills it with the initial values; setters and getters then
 * find their slot through `IndexOf`, by name and held type. Since a setter stores the type it
 * looked up, a slot never changes type.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view MainTextureName = "_MainTex";

} // namespace

Material::Material(std::shared_ptr<const Shader> shader) : _shader(std::move(shader))
{
    for (const Shader::Property& property : _shader->Properties())
        _values.push_back(property.initial);
}

MaterialPtr Material::FromSource(std::string name, std::string_view source)
{
    return std::make_shared<Material>(std::make_shared<Shader>(std::move(name), source));
}

MaterialPtr Material::Clone() const
{
    // The copy has its own values but shares the shader and, by pointer, the textures.
    return std::make_shared<Material>(*this);
}

template <class T>
std::size_t Material::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < _values.size(); ++i)
        if (_shader->Properties()[i].name == name && std::holds_alternative<T>(_values[i]))
            return i;
    throw std::invalid_argument(fmt::format("Shader {} has no property {} of that type", _shader->Name(), name));
}

bool Material::HasProperty(std::string_view name) const
{
    // Ignores type, so true does not promise that a given setter accepts the name.
    return name == MainTextureName ||
           std::ranges::any_of(_shader->Properties(), [name](const auto& property) { return property.name == name; });
}

void Material::SetFloat(std::string_view name, float value)
{
    _values[IndexOf<float>(name)] = value;
}

void Material::SetVector(std::string_view name, glm::vec2 value)
{
    _values[IndexOf<glm::vec2>(name)] = value;
}

void Material::SetVector(std::string_view name, glm::vec4 value)
{
    _values[IndexOf<glm::vec4>(name)] = value;
}

void Material::SetTexture(std::string_view name, TexturePtr texture)
{
    // Kept outside `_values`, so it works even where the shader lists no such property.
    if (name == MainTextureName)
        _mainTexture = std::move(texture);
    else
        _values[IndexOf<TexturePtr>(name)] = std::move(texture);
}

float Material::GetFloat(std::string_view name) const
{
    return std::get<float>(_values[IndexOf<float>(name)]);
}

glm::vec4 Material::GetVector(std::string_view name) const
{
    // A `glm::vec2` property throws here.
    return std::get<glm::vec4>(_values[IndexOf<glm::vec4>(name)]);
}

} // namespace engine
