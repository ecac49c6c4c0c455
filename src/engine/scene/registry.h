#pragma once

#include "engine/base/type_name.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

// For the .cpp of a component: what it takes to describe its fields and to be named in templates.
namespace engine {

/// A class of components that templates can name and that can be cloned.
struct ComponentType {
    /// Null when no class has that name.
    static const ComponentType* Find(std::string_view name);

    /// Throws when the component's class is not registered.
    static const ComponentType& Of(const Component& component);

    template <class T>
    static bool Register(std::string_view name)
    {
        return Add(
            {name, &typeid(T), []() -> std::shared_ptr<Component> { return std::make_shared<T>(); }, &TableOf<T>});
    }

    void Read(const JsonReader& in, Component& component) const;
    void Copy(const Component& from, Component& to, const CloneMap& clones) const;

    std::string_view name;
    const std::type_info* type;
    std::shared_ptr<Component> (*create)();
    const FieldTable& (*fields)();

private:
    /// The class's own keys, and the one that every component has.
    template <class T>
    static const FieldTable& TableOf()
    {
        static const FieldTable table = WithEnabledKey(
            FieldsOf<T>(), [](void* object) -> void* { return static_cast<Component*>(static_cast<T*>(object)); });
        return table;
    }

    static FieldTable WithEnabledKey(FieldTable table, FieldTable::Upcast toComponent);
    static bool Add(ComponentType type);
};

namespace detail {

/// The node that a path in a template means: looked for below the component's own node, then below each node above it.
Node& ResolveNode(const JsonReader& in);

} // namespace detail

/// In a template a reference is the path of a node, "." for the component's own. One to a component means the first
/// of that class on the node, or failing that below it.
template <class T>
struct JsonCodec<Ref<T>> {
    static void Read(const JsonReader& in, Ref<T>& reference)
    {
        if (in.IsNull()) {
            reference = nullptr;
        } else if constexpr (std::same_as<T, Node>) {
            reference = detail::ResolveNode(in);
        } else {
            reference = detail::ResolveNode(in).GetInChildren<T>();
            if (!reference)
                in.Fail("\"" + in.String() + "\" has no " + TypeName(typeid(T)));
        }
    }

    static void Remap(Ref<T>& reference, const CloneMap& clones)
    {
        if (const auto clone = clones.find(dynamic_cast<const Object*>(reference.Get())); clone != clones.end())
            reference = dynamic_cast<T*>(clone->second);
    }
};

/// The name of a template, which must exist.
template <>
struct JsonCodec<Template> {
    static void Read(const JsonReader& in, Template& value);
};

} // namespace engine

/// Lets templates name the class. Goes in its .cpp, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool Class##IsRegistered = ::engine::ComponentType::Register<Class>(#Class)
