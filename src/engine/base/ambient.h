#pragma once

#include "engine/base/type_name.h"

#include <stdexcept>

namespace engine {

/// Base of the services that code reaches without being handed them: the clock, the stage, the assets. Such a service
/// is an ordinary object with an owner; while it lives, the newest one made on a thread is that thread's `Current`.
template <class Service>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return _newest != nullptr; }

    static Service& Current()
    {
        if (!_newest)
            throw std::logic_error("no " + TypeName(typeid(Service)) + " exists on this thread");
        return static_cast<Service&>(*_newest);
    }

protected:
    Ambient() : _older(_newest) { _newest = this; }

    ~Ambient()
    {
        Ambient** link = &_newest;
        while (*link && *link != this)
            link = &(*link)->_older;
        if (*link)
            *link = _older;
    }

private:
    static inline thread_local Ambient* _newest = nullptr;
    Ambient* _older;
};

} // namespace engine
