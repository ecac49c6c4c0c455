#pragma once

#include "core/base_controller.h"
#include "engine/time/stopwatch.h"

#include <map>
#include <string>

namespace game {

class DontDestroyWorldController;
class MapConfig;
class WorldController;

/// Turns the world description into the world's objects, layer by layer. It owns the named layers under the kept
/// holder, gives each layer controller its own, and runs their builds in a fixed order, one object after another where
/// a build loads its art. The first showing builds everything, a few milliseconds of each frame, so that the loader
/// over it goes on moving; a later one restores what the holder kept and builds nothing.
///
/// One bad entry of the description costs only itself: it is logged with its file, place and id, and the build goes
/// on without it.
class BuildWorldController final : public BaseController {
public:
    // The depths of the layers; larger is farther.
    static constexpr float TilesIndex = 9999;
    static constexpr float BordersIndex = 9999;
    static constexpr float UnderIndex = 8000;
    static constexpr float UnderWaterIndex = 11000;
    static constexpr float AboveIndex = -9000;
    static constexpr float SoundIndex = -10000;

    /// The real time that a first build takes of one frame, so that the loader over the world goes on moving while it
    /// is made; more where frames come slowly.
    static inline std::int64_t MillisecondsPerFrame = 8;

    /// Finds the kept holder beside the world scene, or makes it with its layers. A holder that never finished its
    /// first build is replaced.
    BuildWorldController(WorldController& worldController, const MapConfig& config, Node& worldContainer,
                         Camera& mainCamera);

    /// Builds the world, or restores the kept one.
    Task<> BuildWorld();
    /// Ends a build that is under way: nothing more is placed.
    void Cancel() { _cancelled = true; }

    /// Raised at the end of a first build.
    Signal<> WorldBuilt;

    DontDestroyWorldController& DontDestroyWorldController() const { return *_dontDestroyWorldController; }
    Node& CharactersContainer() const { return *_charactersContainer; }
    Node& Container(const std::string& name) const;

    /// Destroys the holder, and with it every kept world object.
    void SelfDestroy();
    void Dispose() {}

private:
    void CreateContainers();
    Node& createLayer(std::string name, Vec3 position, Node& parent);
    void GiveContainers();
    void KoComplete();
    /// Whether the step ran; a failure is logged as that of the entry.
    bool Guarded(std::string_view file, std::size_t index, std::string_view id, const auto& step);
    Task<> BuildFirst();
    /// Waits for the next frame once the build has had its share of this one; false when the build is cancelled.
    Task<bool> GoOn();

    WorldController& _worldController;
    const MapConfig& _mapConfig;
    Ref<Camera> _mainCamera;
    Ref<game::DontDestroyWorldController> _dontDestroyWorldController;
    Ref<Node> _worldContainer;
    Ref<Node> _charactersContainer;
    std::map<std::string, Ref<Node>> _containers;
    bool _cancelled = false;
    engine::Stopwatch _frameShare;
    std::int64_t _shareMilliseconds = MillisecondsPerFrame;
};

} // namespace game
