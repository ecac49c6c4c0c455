#pragma once

#include "gamefield/rules/states/base_state.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

namespace game {

/// Finds what a swap or a fall has produced: activated special chips, matches and their shapes.
class MatcherState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Matcher state"; }

private:
    void AnnounceMatch();

    std::optional<double> _matchSoundTime;
    int _automatchCount = 0;
    /// The colours, and where the window stood, when a search of the whole view last saw no line or square at all:
    /// until either changes, none can be there.
    struct Barren {
        std::uint64_t colorChanges;
        glm::ivec2 scroll;
        bool operator==(const Barren&) const = default;
    };
    std::optional<Barren> _barren;
};

} // namespace game
