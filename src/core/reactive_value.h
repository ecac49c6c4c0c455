#pragma once

#include "engine/base/signal.h"

namespace game {

/// A value that tells its listeners when it changes.
template <class T>
class ReactiveValue {
public:
    const T& CurrentValue() const { return _value; }

    /// Stores a value that differs, and only then raises `OnChange`.
    void SetCurrentValue(T value)
    {
        if (value == _value)
            return;
        _value = std::move(value);
        Signal();
    }

    /// Raises `OnChange` although nothing has changed.
    void Signal() const { OnChange.Raise(_value); }

    engine::Signal<T> OnChange;

private:
    T _value{};
};

} // namespace game
