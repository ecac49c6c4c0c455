#pragma once

#include "core/hub.h"

#include <functional>
#include <map>
#include <typeindex>

namespace game {

/// By this an object asks a keeper of lists to take it in, or to let it go.
template <class T>
struct Register {
    T RegisterObject;
    bool Add = true;
};

/// A bus for global events, on which neither side holds the other. Payloads are told apart by their exact type, and a
/// raise behaves as a `Signal`'s does. The bus is emptied whenever the world is left, so a listener that outlives the
/// world has to join again.
class EventAggregator final : public BaseController {
public:
    /// `callback` is a method of `listener` or any callable. A listener's second callback for one type is ignored.
    template <class T, class Listener, class Callback>
    static void AddListener(Listener* listener, Callback callback)
    {
        auto& container = Containers()[typeid(T)];
        if (!container)
            container = std::make_shared<EventContainer<T>>();
        if (!container->IsConnected(listener))
            Find<T>()->Connect(listener, std::move(callback));
    }

    template <class T>
    static void RemoveListener(const Object* listener)
    {
        if (auto* container = Find<T>())
            container->Disconnect(listener);
    }

    template <class T>
    static void Invoke(const T& data)
    {
        if (auto* container = Find<T>())
            container->Raise(data);
    }

    /// Removes `listener` from every type.
    static void ReleaseListener(const Object* listener);
    static void ForceClean();
    /// Raised when the bus has been emptied: the moment to join again.
    static Signal<>& Cleaned() { return Hub().Get<EventAggregator>()._cleaned; }

    /// Offers an object to those who `Inject` its class, for as long as it lives.
    template <std::derived_from<Object> T>
    static void RegisterInject(T& object)
    {
        AddListener<InjectEvent<T>>(&object, [&object](const InjectEvent<T>& request) { request.Inject(object); });
    }

    /// Offers a value until the bus is emptied.
    template <class T>
        requires(!std::derived_from<T, Object>)
    static void RegisterInject(T value)
    {
        const auto keeper = std::make_shared<Object>();
        AddListener<InjectEvent<T>>(keeper.get(),
                                    [keeper, value](const InjectEvent<T>& request) mutable { request.Inject(value); });
    }

    /// Calls `callback` at once with each `T` on offer, the earliest first.
    template <class T>
    static void Inject(std::function<void(T&)> callback)
    {
        Invoke(InjectEvent<T>{std::move(callback)});
    }

    template <class T>
    static void RegisterEventObjectAtList(std::vector<T>& list, const Register<T>& event)
    {
        const auto place = std::ranges::find(list, event.RegisterObject);
        if (event.Add && place == list.end())
            list.push_back(event.RegisterObject);
        else if (!event.Add && place != list.end())
            list.erase(place);
    }

private:
    template <class T>
    using EventContainer = Signal<const T&>;
    using Registry = std::map<std::type_index, std::shared_ptr<engine::detail::SignalBase>>;

    template <class T>
    struct InjectEvent {
        std::function<void(T&)> Inject;
    };

    static Registry& Containers() { return Hub().Get<EventAggregator>()._globalListeners; }

    template <class T>
    static EventContainer<T>* Find()
    {
        const auto found = Containers().find(typeid(T));
        return found == Containers().end() ? nullptr : static_cast<EventContainer<T>*>(found->second.get());
    }

    Registry _globalListeners;
    Signal<> _cleaned;
};

} // namespace game
