#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// The stages of an object's life. A scene object is `Destroyed` at the end of a frame, but its memory may be kept a
/// while longer by one of its tasks.
enum class Life : char { Alive, Destroyed, Freed };

/// Base of everything that can be the target of a `Ref` or the owner of a connection, a timer or a task. It may be
/// owned in any way. When a `shared_ptr` owns it, its tasks keep its memory; otherwise they end with it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    virtual ~Object();

    // A copy is a new object: references to the original stay with the original.
    Object(const Object&) : enable_shared_from_this() {}
    Object& operator=(const Object&) { return *this; }

    bool IsDestroyed() const { return _life && *_life != Life::Alive; }

    /// Outlives the object and tells what became of it.
    std::shared_ptr<const Life> Lifeline() const;

protected:
    /// Empties every reference to this object and ends its connections, ahead of its destructor.
    void MarkDestroyed();

private:
    mutable std::shared_ptr<Life> _life;
};

/// Thrown when an empty `Ref` is followed.
class EmptyRefError : public std::logic_error {
public:
    /// `pointerType` is that of a pointer to the target, which can be named even where the target is only declared.
    explicit EmptyRefError(const std::type_info& pointerType);
};

/// A reference that does not own its target, and reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : _life(target ? LifelineOf(*target) : nullptr), _target(target)
    {
    }

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target)
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _life(other._life), _target(other.Get())
    {
    }

    T* Get() const { return _life && *_life == Life::Alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (T* target = Get())
            return *target;
        throw EmptyRefError(typeid(T*));
    }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    // An interface need not derive from Object, as long as the class behind it does.
    template <class U>
    static std::shared_ptr<const Life> LifelineOf(U& target)
    {
        if constexpr (std::derived_from<U, Object>)
            return target.Lifeline();
        else
            return dynamic_cast<const Object&>(target).Lifeline();
    }

    std::shared_ptr<const Life> _life;
    T* _target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
