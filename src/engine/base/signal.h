#pragma once

#include "engine/base/object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {

/// The bytes of a pointer to a member function, by which a connection is found again.
using MethodKey = std::array<std::byte, sizeof(void (Object::*)())>;

template <class Method>
MethodKey KeyOf(Method method)
{
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
}

struct Slot {
    virtual ~Slot() = default;
    bool OwnerDied() const { return ownerLife && *ownerLife != Life::Alive; }

    const Object* owner = nullptr;
    std::shared_ptr<const Life> ownerLife;
    MethodKey method{};
    bool ended = false;
};

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;

    // Listeners belong to the signal they joined: a copy starts without any, and an assignment keeps its own.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }

    /// Ends every connection that `owner` has to this signal.
    void Disconnect(const Object* owner);

    /// Ends the newest connection of that method of `owner`, if there is one.
    template <class Method>
    void Disconnect(const Object* owner, Method method)
    {
        if (Slot* slot = Find(owner, KeyOf(method)))
            slot->ended = true;
    }

    template <class Method>
    bool IsConnected(const Object* owner, Method method) const
    {
        return Find(owner, KeyOf(method)) != nullptr;
    }

    bool IsConnected(const Object* owner) const;
    void Clear() { _slots.reset(); }

protected:
    /// Whether nobody has listened since the last `Clear`: then a raise has nothing to do, and costs nothing.
    bool NeverHeard() const { return !_slots; }

    using Slots = std::vector<std::shared_ptr<Slot>>;

    void Add(std::shared_ptr<Slot> slot, const Object* owner);

    /// The present listeners, in a list that never changes; null when there have been none.
    std::shared_ptr<const Slots> Snapshot() const;

private:
    Slot* Find(const Object* owner, const MethodKey& method) const;
    std::shared_ptr<Slots> LiveSlots() const;

    mutable std::shared_ptr<const Slots> _slots;
};

} // namespace detail

/// One listener's link to a signal. Dropping it does not end the link.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : _slot(std::move(slot)) {}

    void Disconnect();

private:
    std::weak_ptr<detail::Slot> _slot;
};

/// An event that calls its listeners in the order they joined. A raise runs over a snapshot: a listener added meanwhile
/// is not called, one removed meanwhile still is, one whose owner has died never is. A listener's exception ends the
/// raise and reaches its caller. A listener may take all of the arguments or none.
template <class... Args>
class Signal : public detail::SignalBase {
public:
    /// Connects a method of `owner`, or any callable, for as long as `owner` lives.
    template <class Owner, class Listener>
    Connection Connect(Owner* owner, Listener listener)
    {
        auto slot = std::make_shared<TypedSlot>();
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            slot->method = detail::KeyOf(listener);
            slot->call = [owner, listener]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Listener, Owner*, Args...>)
                    (owner->*listener)(args...);
                else
                    (owner->*listener)();
            };
        } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
            slot->call = std::move(listener);
        } else {
            slot->call = [listener = std::move(listener)](Args...) mutable { listener(); };
        }
        Add(slot, owner);
        return Connection(slot);
    }

    /// Connects a listener that has no owner, and so must stay valid for as long as the signal is raised.
    template <class Listener>
    Connection Connect(Listener listener)
    {
        return Connect(static_cast<const Object*>(nullptr), std::move(listener));
    }

    void Raise(Args... args) const
    {
        if (!NeverHeard())
            RaiseToAll(args...);
    }

private:
    struct TypedSlot : detail::Slot {
        std::function<void(Args...)> call;
    };

    void RaiseToAll(Args... args) const
    {
        // A listener may destroy the signal, so nothing of it is touched after this line.
        const auto slots = Snapshot();
        if (!slots)
            return;
        for (const auto& slot : *slots)
            if (!slot->OwnerDied())
                static_cast<const TypedSlot&>(*slot).call(args...);
    }
};

} // namespace engine
