#pragma once

#include <string_view>

namespace game {

enum class GamefieldBoosterType;
enum class StartBoosterType;

/// The names of the boosters' sprites; empty for a type that has none.
namespace BoosterConfig {

std::string_view SpriteOf(StartBoosterType type);
std::string_view SpriteOf(GamefieldBoosterType type);

} // namespace BoosterConfig

} // namespace game
