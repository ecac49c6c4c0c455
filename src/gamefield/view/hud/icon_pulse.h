#pragma once

#include "core/vocabulary.h"

namespace game {

/// Swells an icon `beats` times, as something arrives at it, and lets it settle. Each step takes `seconds`.
void PulseIcon(Node& icon, int beats, float seconds);
/// The same with a flash of light. The image needs a material with "_Highlight".
void FlashIcon(Image& icon, int beats, float seconds);

} // namespace game
