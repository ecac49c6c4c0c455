#pragma once

#include "engine/tween/tween_state.h"

#include <vector>

namespace engine::detail {

/// What stands behind a `Sequence`.
class Timeline final : public TweenState {
public:
    explicit Timeline(const Object& owner);

    /// Adds empty time at the end, and returns where it starts.
    double Append(double seconds);
    double LastAppendTime() const { return _lastAppendTime; }

    void Insert(double time, std::shared_ptr<TweenState> tween);
    void Insert(double time, std::function<void()> callback);

private:
    struct Entry {
        double time;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float share) override;
    void ShowStart() override;
    bool HasEvents() const override { return true; }
    void GoBackTo(double time);

    /// In the order of their times.
    std::vector<Entry> _entries;
    double _lastAppendTime = 0;
    double _shownTime = 0;
};

} // namespace engine::detail
