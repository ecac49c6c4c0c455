#pragma once

namespace game {

/// The free memory in megabytes. A device that cannot tell is taken to have plenty.
int GetFreeMemory();

} // namespace game
