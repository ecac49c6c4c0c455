#pragma once

namespace game {

class Attempt;

/// Fills the attempt's field from its level. Chips whose colour is left to chance get one that makes no match.
void BuildField(Attempt& attempt);

} // namespace game
