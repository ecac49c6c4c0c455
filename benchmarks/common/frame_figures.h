#pragma once

#include "clocks.h"
#include "frame_recording.h"

#include "engine/render/render_system.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace bench {

/// The processor time that the render thread has spent, in milliseconds.
inline double RenderThreadMilliseconds()
{
    return engine::RenderSystem::Current().RenderThreadMilliseconds();
}

/// The frame figures are measured in a window on a display, as the player's window shows them (benchmarks/window/
/// frames.sh runs them under Xvfb); without one the benchmark says so and measures nothing.
inline bool HasDisplay(benchmark::State& state)
{
    if (std::getenv("DISPLAY"))
        return true;
    state.SkipWithError("it draws in a window, and there is no display: benchmarks/window/frames.sh gives it one");
    return false;
}

/// Shows the frame in the window, and waits until its last pixel is there.
inline void ShowFrame()
{
    engine::RenderSystem::Current().ShowFrame();
    engine::RenderSystem::Current().Finish();
}

/// With BENCHMARK_FLOOR_FRAMES naming a file, a frame scene records some of its frames there, spread over its run, for
/// the floor program to draw again from one texture (frame_recording.h). The recorded frames are not timed.
inline const char* FloorFramesFile()
{
    return std::getenv("BENCHMARK_FLOOR_FRAMES");
}

/// Times whole frames that end once their last pixel is shown: of each, the main thread's time (the update, the walk,
/// the painting and the hand-over to the render thread, but none of the waiting for it, which costs the main thread
/// nothing), the render thread's own time (the driver's work on every triangle and draw call), the time of all the
/// process's threads, and the time that passed; and the draw calls and triangles of the busiest frame. Every
/// `RecordEvery`th frame is recorded instead when the floor is asked for (`FloorFramesFile`).
class FrameFigures {
public:
    static constexpr std::size_t RecordEvery = 50;

    template <class Frame>
    void Time(Frame&& frame)
    {
        if (FloorFramesFile() && ++_frames % RecordEvery == RecordEvery / 2) {
            _recorder.Record(frame);
            return;
        }
        const double cpuStart = ThreadMilliseconds();
        const double renderStart = RenderThreadMilliseconds();
        const double processStart = ProcessMilliseconds();
        const double realStart = RealMilliseconds();
        frame();
        _cpu.push_back(ThreadMilliseconds() - cpuStart);
        _render.push_back(RenderThreadMilliseconds() - renderStart);
        _process.push_back(ProcessMilliseconds() - processStart);
        _real.push_back(RealMilliseconds() - realStart);
        if (_trace)
            fmt::print(_trace.get(), "{} {:.6f} {:.6f} {:.3f}\n", _cpu.size() - 1, realStart / 1e3,
                       (realStart + _real.back()) / 1e3, _cpu.back());
        const auto& last = engine::RenderSystem::Current().LastFrame();
        _drawCalls = std::max(_drawCalls, double(last.drawCalls));
        _triangles = std::max(_triangles, double(last.triangles));
    }

    /// Reports `<name>_frame_cpu_p99_ms`, `<name>_frame_render_thread_p99_ms`, `<name>_frame_ms` and
    /// `<name>_process_cpu_ms` (the medians), `<name>_draw_calls` and `<name>_triangles`; and writes the recorded
    /// frames. With BENCHMARK_PICTURES naming a folder, the window's picture of the scene as its last frame left it
    /// goes there as `<name>.png`, to compare builds by.
    void Report(benchmark::State& state, const std::string& name)
    {
        if (const char* folder = std::getenv("BENCHMARK_PICTURES"))
            engine::RenderSystem::Current().CaptureFrame().SavePng(std::filesystem::path(folder) / (name + ".png"));
        std::ranges::sort(_cpu);
        std::ranges::sort(_render);
        std::ranges::sort(_process);
        std::ranges::sort(_real);
        state.counters[name + "_frame_cpu_p99_ms"] = _cpu[_cpu.size() * 99 / 100];
        state.counters[name + "_frame_render_thread_p99_ms"] = _render[_render.size() * 99 / 100];
        state.counters[name + "_frame_ms"] = _real[_real.size() / 2];
        state.counters[name + "_process_cpu_ms"] = _process[_process.size() / 2];
        state.counters[name + "_draw_calls"] = _drawCalls;
        state.counters[name + "_triangles"] = _triangles;
        if (const char* file = FloorFramesFile())
            SaveFrames(file, _recorder.Frames());
    }

private:
    static std::FILE* OpenTrace()
    {
        const char* file = std::getenv("BENCHMARK_FRAME_TRACE");
        return file ? std::fopen(file, "w") : nullptr;
    }

    /// With BENCHMARK_FRAME_TRACE naming a file, each frame is written there as "index start end cpu": its start and
    /// end in seconds of the monotonic clock, which a profiler's samples can be matched with (perf record -k
    /// CLOCK_MONOTONIC), and its main thread's milliseconds. That shows what the slowest frames do.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _trace{OpenTrace(), &std::fclose};
    std::vector<double> _cpu;
    std::vector<double> _render;
    std::vector<double> _process;
    std::vector<double> _real;
    std::size_t _frames = 0;
    FrameRecorder _recorder;
    double _drawCalls = 0;
    double _triangles = 0;
};

/// Shows one frame untimed, so that what the first one makes is left out, then times a frame an iteration.
template <class Frame>
FrameFigures TimeFrames(benchmark::State& state, Frame&& frame)
{
    frame();
    FrameFigures figures;
    for (auto _ : state)
        figures.Time(frame);
    return figures;
}

} // namespace bench
