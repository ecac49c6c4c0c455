#pragma once

#include "core/base_controller.h"
#include "engine/time/stopwatch.h"
#include "model/world/world_objects.h"

#include <map>
#include <string>

namespace game {

class DontDestroyWorldController;
class MapConfig;
class WorldLayers;

/// One of the containers of the world's layers, for the game's world and the editor's alike.
struct LayerContainer {
    const char* name;
    float depth;
    /// The ground: drawn as batches of still sprites, behind the objects.
    bool batched = false;
    /// Drawn from pictures of its chunks in wide views.
    bool pictured = false;
};

/// Makes `node` draw as `layer` asks: a ground container as batches, the others as their objects do.
void DrawAsLayer(Node& node, const LayerContainer& layer);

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

    /// Finds the kept holder beside the world's container, or makes it with its layers. A holder that never finished
    /// its first build is replaced. The world is built from the layers' document, at the stages, looks and zones that
    /// their progress gives; the build writes nothing.
    BuildWorldController(WorldLayers& layers, const MapConfig& config, Node& worldContainer, Camera& mainCamera);

    /// The kept holder beside the world's container, or null. One that never finished its first build holds half a
    /// world, and is destroyed.
    static game::DontDestroyWorldController* FindKeptHolder(Node& worldContainer);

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
    /// Builds each entry of a world file's list in turn, a frame's share at a time: a bad entry is logged with its
    /// file, place and id, and skipped alone. False once the build is cancelled.
    template <class Model, class Build>
    Task<bool> BuildEach(std::string_view file, const Elements<Model>& list, Build build);
    Task<> BuildFirst();
    /// Waits for the next frame once the build has had its share of this one; false when the build is cancelled.
    Task<bool> GoOn();

    WorldLayers& _layers;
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
