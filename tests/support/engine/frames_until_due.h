#pragma once

#include "engine/time/scheduler.h"

namespace support {

/// Advances the clock a frame of 1/60 s at a time without running anything, as a caller that passes over empty frames
/// does, until something is due; returns how many frames that took.
inline int FramesUntilDue(engine::Scheduler& scheduler)
{
    int frames = 0;
    do {
        scheduler.Advance(1.0 / 60);
        ++frames;
    } while (!scheduler.HasDue());
    return frames;
}

} // namespace support
