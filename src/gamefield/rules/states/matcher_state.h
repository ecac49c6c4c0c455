#pragma once

#include "gamefield/rules/searchers/match_searcher.h"
#include "gamefield/rules/states/base_state.h"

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
    MatchSearcher::MatchStarts _matchStarts;
};

} // namespace game
