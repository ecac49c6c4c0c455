#pragma once

#include <string>

namespace engine {

/// What the graphics driver says of itself.
struct GraphicsInfo {
    std::string name;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    int maxCubemapSize = 0;
    int renderTargetCount = 0;
};

} // namespace engine
