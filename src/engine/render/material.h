#pragma once

#include "engine/render/shader.h"

#include <span>

namespace engine {

/// A shader with values for its properties. Renderers share materials, and those that share one are drawn together;
/// `Renderer::OwnMaterial` gives one renderer values of its own. No material at all means the plain sprite shader.
///
/// Naming a property that the shader lacks, or giving it a value of another type, throws.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader);
    /// `source` is the text of a shader file; see `Shader`.
    static std::shared_ptr<Material> FromSource(std::string name, std::string_view source);
    std::shared_ptr<Material> Clone() const;

    const Shader& GetShader() const { return *_shader; }
    const std::shared_ptr<const Shader>& SharedShader() const { return _shader; }
    bool HasProperty(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, glm::vec2 value);
    /// Colours are set as vectors too.
    void SetVector(std::string_view name, glm::vec4 value);
    /// Every material has "_MainTex", which is drawn by renderers that bring no picture of their own.
    void SetTexture(std::string_view name, TexturePtr texture);
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;

    const TexturePtr& MainTexture() const { return _mainTexture; }
    /// In the order of the shader's properties.
    std::span<const Shader::Value> Values() const { return _values; }

private:
    template <class T>
    std::size_t IndexOf(std::string_view name) const;

    std::shared_ptr<const Shader> _shader;
    std::vector<Shader::Value> _values;
    TexturePtr _mainTexture;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
