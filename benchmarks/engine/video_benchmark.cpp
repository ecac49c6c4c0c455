#include "../common/frame_figures.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/video/video_player.h"
#include "support/engine/engine_driver.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

/// Whole frames of 1/60 s while the introduction plays full screen, 24 of its frames a second: the main thread's time
/// (the update with its decoding, converting and pasting, and all the drawing up to the hand-over), the render
/// thread's (which uploads the new frame's rows) and the time that passed. It starts again when the film has ended.
void PlayIntro(benchmark::State& state)
{
    support::EngineDriver driver;
    driver.Build(R"({"name": "Camera", "Camera": {}})");
    Node& canvas = driver.Build(R"({"name": "Canvas", "Canvas": {}, "children": [{"name": "Film", "anchor": "stretch",
        "Image": {"enabled": false}, "VideoPlayer": {"video": "intro", "image": "."}}]})");
    auto& player = canvas.Find("Film")->Require<VideoPlayer>();
    player.Play();
    driver.Capture();

    bench::FrameFigures figures;
    for (auto _ : state) {
        if (!player.IsPlaying())
            player.Play();
        figures.Time([&] {
            driver.Step();
            RenderSystem::Current().DrawFrame();
            RenderSystem::Current().Finish();
        });
    }
    figures.Report(state, "intro_video");
}
BENCHMARK(PlayIntro)->Iterations(720);

} // namespace
} // namespace engine
