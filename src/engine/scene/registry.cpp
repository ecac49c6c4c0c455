/*
 * Keeps one process-wide map from names to component classes and uses it to create, read and copy
 * components whose exact class the caller does not know. Registration fills the map, and lookups
 * go by name or by dynamic type. The JSON readers for node references and template names are here
 * too: the first searches the tree around the component being read, the second asks the current
 * stage's library.
 */
#include "engine/scene/registry.h"

#include "engine/scene/stage.h"

#include <fmt/format.h>

#include <map>

namespace engine {
namespace {

std::map<std::string_view, ComponentType>& Types()
{
    // Built on first use, so registrations that run during static initialization find it ready in
    // whatever order the source files are initialized. The keys only view their characters, so a
    // registered name must outlive the map; REGISTER_COMPONENT passes a literal.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

} // namespace

const ComponentType* ComponentType::Find(std::string_view name)
{
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Of(const Component& component)
{
    for (const auto& [name, type] : Types())
        if (*type.type == typeid(component))
            return type;
    throw std::logic_error(TypeName(typeid(component)) + " is not a registered component");
}

void ComponentType::Read(const JsonReader& in, Component& component) const
{
    // The cast to void* gives the start of the complete object, which is what the table of the
    // concrete class expects. The Component base may lie at another address inside it.
    fields().Read(in, dynamic_cast<void*>(&component));
}

void ComponentType::Copy(const Component& from, Component& to, const CloneMap& clones) const
{
    fields().Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), clones);
}

FieldTable ComponentType::WithEnabledKey(FieldTable table, FieldTable::Upcast toComponent)
{
    Fields<Component> common;
    common.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    // These keys work on a Component, so `toComponent` turns the address of the complete object
    // into that of its base.
    table.Append(common, toComponent);
    return table;
}

bool ComponentType::Add(ComponentType type)
{
    if (!Types().emplace(type.name, type).second)
        throw std::logic_error(fmt::format("two component classes are named {}", type.name));
    return true;
}

Node& detail::ResolveNode(const JsonReader& in)
{
    // A template is wired before it has a parent, so the search cannot leave it.
    for (auto* scope = static_cast<Node*>(in.Options().subject); scope && scope->Parent(); scope = scope->Parent()) {
        // A result without a parent is the root of the whole tree, which does not count as a
        // match.
        if (Node* found = scope->Find(in.String()); found && found->Parent())
            return *found;
        // Find looks at what lies below the scope, so the scope's own name is compared separately.
        if (scope->Name() == in.String())
            return *scope;
    }
    in.Fail(fmt::format("there is no node \"{}\"", in.String()));
}

void JsonCodec<Template>::Read(const JsonReader& in, Template& value)
{
    value = Template(in.As<std::string>());
    if (value && !Stage::Current().Templates().Contains(value.Name()))
        in.Fail(fmt::format("there is no template \"{}\"", value.Name()));
}

} // namespace engine
