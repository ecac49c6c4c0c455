#pragma once

#include "engine/tween/tween_state.h"

namespace engine::detail {

/// Moves one value of up to four numbers.
class ValueTween final : public TweenState {
public:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(Vec4)>;

    /// The value at an eased share of the way, for a tween that does not go straight.
    using Route = std::function<Vec4(Vec4 from, Vec4 to, float share)>;

    ValueTween(const Object& target, Getter get, Setter set, Vec4 end, float seconds, Route route);

    void MakeRelative();
    void Reverse();
    void StartFrom(Vec4 start);

private:
    void Show(float share) override;

    /// Works out both ends from the value that the tween is measured from.
    void Anchor(Vec4 anchor);

    Getter _get;
    Setter _set;
    Route _route;
    Vec4 _given;
    Vec4 _from{0}, _to{0};
    bool _anchored = false;
    bool _relative = false;
    bool _reversed = false;
};

} // namespace engine::detail
