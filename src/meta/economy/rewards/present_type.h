#pragma once

namespace game {

/// The colour of a present box: blue, green, pink and yellow.
enum class PresentType { Present_1, Present_2, Present_3, Present_4 };

} // namespace game
