#pragma once

#include "engine/base/ambient.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

/// The size of the game's picture in pixels. Screen positions count from its bottom left corner.
class Screen : public Ambient<Screen> {
public:
    explicit Screen(glm::ivec2 size) : _size(size) {}

    glm::ivec2 Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    float Aspect() const { return float(_size.x) / float(_size.y); }

    /// For the engine, when the window has changed.
    void SetSize(glm::ivec2 size)
    {
        if (std::exchange(_size, size) != size)
            Resized.Raise();
    }

    Signal<> Resized;

private:
    glm::ivec2 _size;
};

} // namespace engine
