#pragma once

#include "engine/scene/component.h"

#include <concepts>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// The component as a `T`, or null: what `dynamic_cast` answers, found once for each dynamic type and then looked up.
/// The interface's walks ask it of every component of every canvas each frame, and nearly every answer is no, which is
/// what a `dynamic_cast` finds slowest.
template <std::derived_from<Component> T>
T* ComponentAs(Component& component)
{
    thread_local std::unordered_map<const std::type_info*, bool> isKind;
    const auto [entry, isNew] = isKind.try_emplace(&typeid(component));
    if (isNew)
        entry->second = dynamic_cast<T*>(&component) != nullptr;
    return entry->second ? static_cast<T*>(&component) : nullptr;
}

} // namespace engine
