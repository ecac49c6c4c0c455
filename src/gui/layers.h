#pragma once

namespace game {

/// The `Node::Layer` of the windows and the HUD. The main camera stops seeing it while the HUD is locked.
constexpr int UiLayer = 5;

/// The `Node::Layer` of the world scene's node and of the world's kept holder, each with bounds wider than any view.
/// The main camera stops seeing it while a window covers the screen, and then passes over the whole world unvisited.
constexpr int WorldLayer = 10;

} // namespace game
