#pragma once

#include "engine/base/ambient.h"

#include <vector>

namespace engine {

class Canvas;

/// The canvases that are live.
class CanvasSet : public Ambient<CanvasSet> {
public:
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// In the order they are drawn.
    std::vector<Canvas*> BackToFront() const;

    /// Puts each root canvas before its camera and lays out all that is on it. For the end of a frame.
    void LayOut() const;

private:
    std::vector<Canvas*> _canvases;
};

} // namespace engine
