#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <map>

namespace engine {

class Json;

/// Builds the template of that name as the last child of `parent`. Its components are created before this returns, if
/// they are active. A fault in the template throws a `JsonError`, and leaves nothing behind.
Node& Instantiate(std::string_view name, Node& parent);

/// The same, but the node is left inactive, so that it can be set up before anything of it runs.
Node& InstantiateInactive(std::string_view name, Node& parent);

/// The same, giving the `T` on the template's top node.
template <class T>
T& Instantiate(std::string_view name, Node& parent)
{
    return Instantiate(name, parent).Require<T>();
}

/// A field that names a template to be instantiated later.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }

    Node& Instantiate(Node& parent) const { return engine::Instantiate(_name, parent); }

    template <class T>
    T& Instantiate(Node& parent) const
    {
        return engine::Instantiate<T>(_name, parent);
    }

private:
    std::string _name;
};

/// The templates by name, each with the templates it includes already merged in. docs/templates.md has the format.
class TemplateLibrary {
public:
    /// Gives the document of a template, or null when there is none.
    using Source = std::function<std::shared_ptr<const Json>(std::string_view name)>;

    void SetSource(Source source) { _source = std::move(source); }

    /// Adds a template that is not in the source.
    void Define(std::string name, std::string_view text);

    bool Contains(std::string_view name) const { return Document(name) != nullptr; }
    const Json& Expanded(std::string_view name);

private:
    std::shared_ptr<const Json> Document(std::string_view name) const;
    Json Expand(Json node, const std::string& file);

    Source _source;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> _defined;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> _expanded;
    std::vector<std::string> _expanding;
};

} // namespace engine
