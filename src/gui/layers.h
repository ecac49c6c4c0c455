#pragma once

namespace game {

/// The `Node::Layer` of the windows and the HUD. The main camera stops seeing it while the HUD is locked.
constexpr int UiLayer = 5;

} // namespace game
