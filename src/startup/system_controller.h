#pragma once

#include "core/hub.h"
#include "engine/time/stopwatch.h"
#include "gui/window.h"

namespace game {

enum class GroupTypes;
class SystemModel;
struct StartScene;

/// The hub together with the start-up chain that fills it, from the end of the logo to the first scene. The chain makes
/// the services of every folder, so it stands above them all and is handed to `CoreApplication`.
class SystemController final : public ISystemController {
public:
    explicit SystemController(Ref<StartScene> scene) : _scene(std::move(scene)) {}

    /// Makes the hub on the start scene and runs the chain: the game's `StartUpChain`.
    static std::unique_ptr<ISystemController> Launch(Ref<StartScene> scene);

    /// Runs the chain. Whatever goes wrong in it ends start-up with a message.
    void Start();

private:
    static Task<> FailStartUpOnError(Task<> steps);

    // The chain, and its steps in their order.
    Task<> StartUp();
    void ReportEntry();
    void CreateFirstServices();
    void ReadCommandLine();
    Task<> ShowGDPR();
    Task<> StartCartoon();
    Task<> LoadResources();
    Task<std::unique_ptr<SystemModel>> ReadConfiguration();
    Task<std::unique_ptr<SystemModel>> ReadCommonFiles();
    Task<> ContinueAfterResourcesLoaded();
    void StartStatistics();
    Task<> LoadExpansions();
    Task<> CheckInternet();
    void AfterExpansions();
    void StartSystem();
    void PrepareTestLevel();

    std::vector<GroupTypes> GroupsNeedToLoad() const;
    static bool EnoughMemory();

    Ref<StartScene> _scene;
    Scene _startScene = Scene::World;
    engine::Stopwatch _sinceApplicationStart;

    /// Complete from the outset when no intro is played.
    Task<> _cartoonClosed;
};

} // namespace game
