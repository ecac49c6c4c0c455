#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/render_system.h"
#include "engine/time/scheduler.h"
#include "support/engine/engine_driver.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

constexpr Vec2 HalfField{900, 500};
constexpr int AtlasSide = 1024;

/// Bounces its children about the screen. The lower they are the nearer, so their order changes in every frame.
class Swarm final : public Component {
public:
    Swarm(Node& node, int count, float side, int atlases)
    {
        std::vector<SpritePtr> sprites;
        for (int i = 0; i < atlases; ++i) {
            const auto atlas = std::make_shared<Texture>(Bitmap({AtlasSide, AtlasSide}, Pixel(200)));
            for (float x = 0; x + side <= AtlasSide; x += side)
                sprites.push_back(
                    std::make_shared<Sprite>(Sprite{.texture = atlas, .rect = {{x, 0}, {x + side, side}}}));
        }

        for (int i = 0; i < count; ++i) {
            Node& child = node.AddChild("Sprite");
            child.SetLocalPosition({RandomWithin(HalfField), 0});
            auto& renderer = child.Add<SpriteRenderer>();
            renderer.SetSprite(Chance().Pick(sprites));
            renderer.SetSortingOrder(Chance().Range(0, 4));
            _velocities.push_back(RandomWithin(Vec2(200)));
        }
    }

private:
    static Vec2 RandomWithin(Vec2 half) { return {Chance().Range(-half.x, half.x), Chance().Range(-half.y, half.y)}; }

    void Update() override
    {
        const float seconds = DeltaTime();
        for (auto velocity = _velocities.begin(); const auto& child : GetNode().Children()) {
            const Vec2 position = Vec2(child->LocalPosition()) + *velocity * seconds;
            for (const int axis : {0, 1})
                if (std::abs(position[axis]) > HalfField[axis])
                    (*velocity)[axis] = std::copysign((*velocity)[axis], -position[axis]);
            child->SetLocalPosition({position, position.y});
            ++velocity;
        }
    }

    std::vector<Vec2> _velocities;
};

void AddSwarm(Node& root, int count, float side, int atlases = 1)
{
    root.AddChild("Camera").Add<Camera>();
    Node& node = root.AddChild("Swarm");
    node.Add<Swarm>(node, count, side, atlases);
}

/// All that the main thread spends on a frame, which ends once its last pixel is drawn: the update, the walk, the
/// painting and the hand-over to the render thread. The wait for the render thread costs this thread nothing; the
/// render thread's own time per frame is its `_render_thread_ms`.
void UpdateAndDrawFrames(benchmark::State& state, const std::string& name, int atlases)
{
    support::EngineDriver driver;
    AddSwarm(driver.Root(), 5000, 64, atlases);
    driver.Capture();
    const double renderStart = RenderSystem::Current().RenderThreadMilliseconds();
    for (auto _ : state) {
        driver.Step();
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
    }
    state.counters[name + "_render_thread_ms"] =
        (RenderSystem::Current().RenderThreadMilliseconds() - renderStart) / double(state.iterations());
    state.counters[name + "_draw_calls"] = RenderSystem::Current().LastFrame().drawCalls;
}

void UpdateAndDraw(benchmark::State& state)
{
    UpdateAndDrawFrames(state, "sprites_5000", 1);
}
BENCHMARK(UpdateAndDraw)->Name("sprites_5000_cpu_ms");

/// The same, with the sprites taken from four pictures at random, as a map's sorted layer might be.
void UpdateAndDrawFromAtlases(benchmark::State& state)
{
    UpdateAndDrawFrames(state, "sprites_5000_atlases_4", 4);
}
BENCHMARK(UpdateAndDrawFromAtlases)->Name("sprites_5000_atlases_4_cpu_ms");

/// About as many pixels as a level: the screen is covered three and a half times over.
void Rasterise(benchmark::State& state)
{
    support::EngineDriver driver;
    AddSwarm(driver.Root(), 500, 120);
    driver.Capture();
    for (auto _ : state) {
        driver.Step();
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
    }
}
BENCHMARK(Rasterise)->Name("sprites_500_rasterised_ms")->UseRealTime();

} // namespace
} // namespace engine
