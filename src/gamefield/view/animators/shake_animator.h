#pragma once

#include "core/vocabulary.h"
#include "engine/tween/tween.h"

// Shakes of a node around its parent's origin. Both stay alive at their end, to be restarted.
namespace game::ShakeAnimator {

/// The endless jitter of a chip that is about to go off.
engine::Tween DoActivateAnimation(Node& node);
/// The short wobble of an obstacle that is tapped.
engine::Tween DoBlockAnimation(Node& node);

} // namespace game::ShakeAnimator
