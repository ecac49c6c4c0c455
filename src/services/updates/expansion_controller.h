#pragma once

#include "core/base_controller.h"
#include "engine/net/http_message.h"
#include "services/updates/expansion_bundle_list.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class Expansions;
enum class Scene;
struct ExpansionMapModel;

/// Downloads the expansion packs, one at a time, once the player comes near them. A desktop has them all from the
/// start.
class ExpansionController : public BaseController {
public:
    ExpansionController();

    /// A pack has been downloaded and recorded.
    Signal<Expansions> LoadedCallback;
    /// A check found no pack missing. It may be raised more than once.
    Signal<> AllLoaded;

    /// Where downloaded bundles lie.
    static std::filesystem::path Folder();

    /// Fetches what start-up needs; `AllLoaded` follows. False means that there is no internet: try again later.
    Task<bool> StartCheck();

    /// Begins to watch the quests, once start-up's packs are in place.
    void Init();

    /// Starts on the first missing pack, without waiting for it. False means that there is no internet.
    Task<bool> DownloadAllPacks();
    void LoadExpansion(Expansions expansion, bool showWindow);
    Task<> CheckQuests();

    /// Builds the world anew with the packs that the player has now, and then completes that quest.
    Task<> RestartWorld(std::optional<std::string> questId);

    bool AllPacksLoaded() const;
    bool IsEventExpansion(Expansions expansion) const;

    /// Notes the packs that the world is being built with.
    void SetStartPacks();
    const ExpansionMapModel* LastStartMapExpansion() const { return _lastStartMapExpansion; }
    const std::vector<Expansions>& StartExpansions() const { return _startExpansions; }

    bool IsLoading() const { return _isLoading; }
    /// Of the current pack, from 0 to 1.
    float Progress() const;
    /// The megabytes that the current pack had to fetch.
    float BundlesSize() const { return _bundlesSize; }

private:
    void Handler_SceneShown(Scene scene);
    void MountDownloadedBundles();
    void CheckLevel();
    Task<> CheckQuest(std::string id);
    std::optional<Expansions> FirstMissingPack() const;
    std::vector<std::string> PacksNeededAtStart() const;
    void RaiseAllLoaded();

    Task<bool> LoadExpansionList();
    void CreateDownloadQueue();
    Task<> Download();
    Task<> DownloadBundle(std::string fileName);
    void ExpansionDownloaded();
    Task<> Retry();

    void ShowRestartedWorld();
    void CompleteRestartQuest();

    std::optional<ExpansionBundleList> _bundleList;
    /// File names; the first is on its way.
    std::deque<std::string> _filesNeedDownload;
    Expansions _expansionDownloading{};
    std::shared_ptr<engine::HttpProgress> _progress = std::make_shared<engine::HttpProgress>();
    size_t _bundlesCount = 0;
    float _bundlesSize = 0;
    bool _isLoading = false;
    /// Asked for while another was on its way.
    std::optional<Expansions> _nextExpansion;
    bool _isRetrying = false;
    /// A quest check has started a pack since the last one finished.
    bool _findExpansion = false;
    bool _startUpWaits = false;

    const ExpansionMapModel* _lastStartMapExpansion = nullptr;
    std::vector<Expansions> _startExpansions;
    std::optional<std::string> _restartQuestId;
};

} // namespace game
