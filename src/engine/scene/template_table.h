#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/json/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string>

namespace engine {

/// A scene's table of templates by kind, read from its "WorldObjects": the one place where a layer of objects makes
/// its scene objects. `Self` is the registered component that holds it.
template <class Kind, class Self>
class TemplateTable : public Component {
public:
    static void Describe(Fields<Self>& fields) { fields.Add("WorldObjects", &TemplateTable::_worldObjects); }

    /// Throws `std::out_of_range` for a kind that has no template.
    Node& InstantiateGameObject(Kind kind, Node& parent) const
    {
        const auto found = _worldObjects.find(kind);
        if (found == _worldObjects.end() || !found->second)
            throw std::out_of_range(fmt::format("no template for {}", EnumName(kind)));
        return found->second.Instantiate(parent);
    }

    /// The same, giving the `T` on the new object. Without one, that is an error, and the object stays.
    template <class T>
    T& InstantiatePrefab(Kind kind, Node& parent) const
    {
        Node& node = InstantiateGameObject(kind, parent);
        if (T* found = node.Get<T>())
            return *found;
        const std::string message =
            fmt::format("нет такого компонента/объекта  {} {}", GetNode().Name(), TypeName(typeid(T)));
        Log::Warning("{}", message);
        throw std::runtime_error(message);
    }

    const std::map<Kind, Template>& WorldObjects() const { return _worldObjects; }

private:
    std::map<Kind, Template> _worldObjects;
};

} // namespace engine
