/*
 * Caches sprites by name with a count of their users, and lists which sprites the expansion packs
 * add. A first Load goes through Fetch to the packs or, failing those, to the shipped sprites, and
 * ends in Deliver or Fail; later Loads join the wait or are answered from the cache. Unload counts
 * down and releases a pack's sprite at the last user. The entries and the loaded sprites are two
 * maps under the same names, which Deliver and Unload keep in step.
 */
#include "world/scene/assets_controller.h"

#include "core/hub.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/assets.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "services/updates/expansion_controller.h"

namespace game {
namespace {

constexpr std::string_view PackPrefix = "expansion_";

} // namespace

// The sprite must be known before its group is asked for; a group whose name begins with the
// prefix marks it as a pack's.
bool MountedPackSprites::Holds(std::string_view name) const
{
    const auto& assets = engine::Assets::Current();
    return assets.Has(engine::AssetKind::Sprite, name) &&
           assets.GroupOf(engine::AssetKind::Sprite, name).starts_with(PackPrefix);
}

// Answers before returning, so a caller must be ready for `done` to run inside this call.
void MountedPackSprites::Load(const std::string& name, std::function<void(SpritePtr)> done)
{
    done(engine::Assets::Current().FindSprite(name));
}

AssetsController::AssetsController(std::shared_ptr<SpriteBundles> bundles, ShippedSprites shipped)
    : _bundles(std::move(bundles)), _shipped(std::move(shipped))
{
}

// The resources are captured by reference and must outlive the controller.
AssetsController::AssetsController(std::shared_ptr<SpriteBundles> bundles, const IResourceManager& resources)
    : AssetsController(std::move(bundles),
                       [&resources](std::string_view name) { return resources.GetSpriteByName(name); })
{
}

SpritePtr AssetsController::LoadedSprite(std::string_view name)
{
    return engine::Assets::Current().FindSprite(name);
}

AssetsController& AssetsController::Instance()
{
    return Hub().Get<AssetsController>();
}

SpritePtr AssetsController::GetSprite(std::string_view name) const
{
    const auto found = _loadedSprites.find(name);
    return found == _loadedSprites.end() ? nullptr : found->second;
}

// Three requests made while a sprite is on its way cause one Fetch and, on delivery, a count of 3.
// After a failure, further requests return without calling their callback.
void AssetsController::Load(const std::string& name, Delivery callback)
{
    auto [entry, isNew] = _assetsLoad.try_emplace(name);
    SpriteAsset& asset = entry->second;
    if (asset.Loaded) {
        ++asset.Count;
        if (callback)
            callback(_loadedSprites.at(name));
        return;
    }
    if (asset.Failed)
        return;
    // Queued before Fetch, which may deliver at once and would otherwise miss this first waiter.
    // An empty callback is queued as well, since it counts as a user. Nothing may touch `asset`
    // after Fetch, because a callback can unload the sprite and erase the entry.
    asset.waiting.push_back(std::move(callback));
    if (isNew)
        Fetch(name);
}

void AssetsController::Fetch(const std::string& name)
{
    if (_bundles->Holds(name)) {
        // The answer may come after the controller has gone, so the lifeline is checked before
        // `this` is used, and the name is held by copy.
        _bundles->Load(name, [this, lifeline = Lifeline(), name](SpritePtr sprite) {
            if (*lifeline != engine::Life::Alive)
                return;
            if (sprite)
                Deliver(name, std::move(sprite), true);
            else
                Fail(name);
        });
        return;
    }
    if (SpritePtr sprite = _shipped(name))
        return Deliver(name, std::move(sprite), false);
    Log::Error("{} no sprite", name);
    Fail(name);
}

// The entry stays, marked as failed, and that is what keeps later requests from fetching again.
void AssetsController::Fail(const std::string& name)
{
    if (const auto entry = _assetsLoad.find(name); entry != _assetsLoad.end()) {
        entry->second.Failed = true;
        entry->second.waiting.clear();
    }
}

void AssetsController::Deliver(const std::string& name, SpritePtr sprite, bool fromPack)
{
    const auto entry = _assetsLoad.find(name);
    if (entry == _assetsLoad.end())
        return;
    SpriteAsset& asset = entry->second;
    asset.Loaded = true;
    asset.CanUnload = fromPack;
    _loadedSprites[name] = sprite;

    // A waiter may give the sprite back, or ask again, from inside its callback.
    auto waiting = std::exchange(asset.waiting, {});
    // All waiters are counted before the first is called. With two of them, one that gives the
    // sprite back inside its callback lowers the count from 2 to 1; counted one by one, it would
    // reach 0 and release the sprite before the second had it.
    asset.Count += int(waiting.size());
    for (const Delivery& callback : waiting)
        if (callback)
            callback(sprite);
}

// Ignores a sprite that has not been delivered, so a request still waiting cannot be withdrawn
// this way. A shipped sprite's count goes down too, but the sprite stays cached.
void AssetsController::Unload(std::string_view name)
{
    const auto entry = _assetsLoad.find(name);
    if (entry == _assetsLoad.end() || !_loadedSprites.contains(name))
        return;
    SpriteAsset& asset = entry->second;
    --asset.Count;
    if (!asset.CanUnload || asset.Count > 0)
        return;
    // Copied first, since `name` may point into a map key that the erasing frees.
    const std::string released(name);
    _assetsLoad.erase(entry);
    _loadedSprites.erase(released);
    _bundles->Release(released);
}

void AssetsController::UnloadWaitingAssets()
{
    // The list is taken out whole, so a name queued during the loop waits for the next call. A
    // name queued twice gives back two uses.
    for (const std::string& name : std::exchange(_needUnload, {}))
        Unload(name);
}

int AssetsController::Count(std::string_view name) const
{
    // A sprite still on its way gives 0 as well, since waiters are counted on delivery.
    const auto entry = _assetsLoad.find(name);
    return entry == _assetsLoad.end() ? 0 : entry->second.Count;
}

ExpansionAssetController::ExpansionAssetController(bool firstLoad)
    : PackSprites(Resources(), AssetsController::Instance())
{
    Hub().ExpansionController().LoadedCallback.Connect(
        this, [this](Expansions pack) { AddPack(Config().ExpansionsModel, pack); });
    if (firstLoad)
        Hub().ExpansionController().SetStartPacks();
    if (User().expansionsData)
        for (const Expansions pack : User().expansionsData->Exp())
            AddPack(Config().ExpansionsModel, pack);
}

ExpansionAssetController::ExpansionAssetController(const std::vector<Expansions>& packs)
    : PackSprites(Resources(), AssetsController::Instance())
{
    for (const Expansions pack : packs)
        AddPack(Config().ExpansionsModel, pack);
}

// A sprite name already listed keeps its first model, so adding a pack twice changes nothing.
void PackSprites::AddPack(const ExpansionsModel& configuration, Expansions pack)
{
    for (const ExpansionAssetsModel& assets : configuration.ExpansionAssetsModels)
        if (assets.ExpansionId == EnumName(pack))
            for (const SpriteModel& sprite : assets.Assets)
                _assets.try_emplace(sprite.Name, sprite);
}

Task<SpritePtr> PackSprites::GetSpriteAsset(std::string id) const
{
    if (id.empty() || !_assets.contains(id))
        co_return nullptr;
    co_return _resources.GetSpriteByName(id);
}

const SpriteModel* PackSprites::GetSpriteModelAsset(std::string_view spriteName) const
{
    // The pointer leads into the map, whose elements stay in place as packs are added, so it holds
    // for as long as this object lives.
    const auto found = _assets.find(spriteName);
    return found == _assets.end() ? nullptr : &found->second;
}

// Equal numbers of owned and start packs end the check early. Otherwise one active quest whose
// pack is not among the start packs is enough for true.
bool ExpansionAssetController::NeedRestart() const
{
    const auto& start = Hub().ExpansionController().StartExpansions();
    const auto owned = User().expansionsData ? User().expansionsData->Exp() : std::vector<Expansions>{};
    if (owned.size() == start.size())
        return false;
    for (const auto& quest : User().quests.activeQuests) {
        const auto model = Config().QuestModel->GetQuestById(quest->Id);
        const std::string id = model ? model->expansionId : "";
        if (std::ranges::none_of(start, [&](Expansions pack) { return EnumName(pack) == id; }))
            return true;
    }
    return false;
}

} // namespace game
