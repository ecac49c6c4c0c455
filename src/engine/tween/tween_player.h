#pragma once

#include "engine/base/ambient.h"
#include "engine/tween/tween.h"

#include <vector>

namespace engine {

/// Owns the tweens and steps them, in the order they were made.
class TweenPlayer : public Ambient<TweenPlayer> {
public:
    TweenPlayer() = default;

    void Advance(double seconds);

    Tween Add(std::shared_ptr<detail::TweenState> tween);

    /// The living tweens of a target or an id, less those inside sequences.
    std::vector<Tween> Find(const Object& target) const;
    std::vector<Tween> Find(std::string_view id) const;

    /// Drops every tween without a callback. For the end of a run.
    void Clear();

private:
    struct Entry {
        std::shared_ptr<detail::TweenState> tween;

        /// For a tween made as another completed: the rest of that frame's time.
        double headStart;
    };

    void Step(detail::TweenState& tween, double seconds);
    std::vector<Tween> FindIf(const auto& matches) const;

    std::vector<Entry> _entries;
    const detail::TweenState* _stepping = nullptr;
};

} // namespace engine
