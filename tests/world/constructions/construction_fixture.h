/*
 * Stands up what the construction code needs, so that tests can build key objects and read back
 * what is shown. Two sources feed the sprite cache: one answers at once from a set of names, the
 * other holds loads back until the test lets them arrive. The fixture fills the hub with
 * configuration, player state and cache, and makes the controllers last, over them. A test then
 * saves a stage and look, builds a model, and reads the shown sprites or the laid tiles. Listing
 * sprites makes the controllers anew, so references into the earlier ones end there.
 */
#pragma once

#include "core/hub.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "model/config/expansions.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"
#include "world/constructions/animation_group_component.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/optimization_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/assets_controller.h"
#include "world/scene/scene_templates.h"
#include "world/scene/world_object_controller.h"
#include "world/scene/world_progress.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace game {

/// Sprites made up by name, as a resource group in memory would hold them.
class MadeUpResources final : public IResourceManager {
public:
    Task<> LoadGroups(std::vector<GroupTypes>) override { co_return; }
    Task<> LoadExpansion(std::vector<Expansions>) override { co_return; }
    std::optional<std::string> getDataFile(std::string_view) const override { return std::nullopt; }
    std::shared_ptr<const engine::AudioClip> GetSoundByName(std::string_view) const override { return nullptr; }

    SpritePtr GetSpriteByName(std::string_view name) const override
    {
        // The set alone decides what exists: a name outside it gives null even when the engine's
        // assets have a picture of it.
        if (!names.contains(std::string(name)))
            return nullptr;
        // A picture of the game's own, when there is one of that name, so that it can be drawn.
        if (engine::SpritePtr drawn = engine::Assets::Current().FindSprite(name))
            return drawn;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        // This 64 x 32 is the picture's own size; the measures that ListSprites gives for the same
        // name are 32 x 16.
        sprite->rect = {{0, 0}, {64, 32}};
        return sprite;
    }

    std::set<std::string> names;
};

/// Pack sprites that arrive when the test says so.
class SlowPacks final : public SpriteBundles {
public:
    bool Holds(std::string_view name) const override { return names.contains(std::string(name)); }

    void Load(const std::string& name, std::function<void(SpritePtr)> done) override
    {
        // Nothing is answered here. Two loads of one name make two entries, and each gets its own
        // answer.
        waiting.emplace_back(name, std::move(done));
    }

    // Kept in order and with repeats, so a sprite released twice shows as two entries.
    void Release(const std::string& name) override { released.push_back(name); }

    /// Answers every load that waits, with a sprite or with none.
    void Arrive(bool found = true)
    {
        // The list is emptied before the first answer, so a load started from inside a callback
        // waits for the next Arrive and does not disturb this loop.
        for (auto& [name, done] : std::exchange(waiting, {})) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            // A failed load still runs its callback, with null.
            done(found ? sprite : nullptr);
        }
    }

    std::set<std::string> names;
    std::vector<std::pair<std::string, std::function<void(SpritePtr)>>> waiting;
    std::vector<std::string> released;
};

/// A world scene's worth of services for the construction code, with no world scene: the real engine, a hub with a
/// configuration, a player and a sprite cache, and a layer for the buildings.
class ConstructionFixture : public testing::Test {
protected:
    ConstructionFixture()
    {
        // The models come before anything that reads Config() or User(), and the presets are
        // filled before the controllers are made over them.
        hub.Create<SystemModel>();
        hub.Create<UserData>();
        hub.Provide<IResourceManager>(resources);
        hub.Create<AssetsController>(packs, *resources);
        engine::PopulateJson(*Config().AnimationPresetModel, R"({"AnimationPresets": [
            {"Id": "None", "steps": [{"Type": "None"}]},
            {"Id": "BottomPop", "AnimationPivot": "BottomCenter", "steps": [{"Type": "None"}]}]})",
                             "animationsPreset.json");
        MakeControllers();
    }

    void MakeControllers()
    {
        expansionAssets = std::make_unique<ExpansionAssetController>(std::vector{Expansions::expansion_1});
        progress = std::make_unique<PlayerProgress>(User().userWorld);
        // Made last, because it is handed the two objects made just above.
        keyObjects = std::make_unique<KeyObjectController>(worldObjects, *expansionAssets,
                                                           *Config().AnimationPresetModel, optimization, *progress);
        // The container and the tile layer belong to the controller just made, so they are given
        // again at every call.
        keyObjects->SetContainer(layer);
        keyObjects->VisualUpgradeController().SetTileLayer(
            [this](const std::shared_ptr<UpgradeTileModel>& tile, UpgradeObject&) { laidTiles.push_back(tile->Name); });
    }

    ~ConstructionFixture() override
    {
        // This body runs before any member goes, so the step lets destroyed parts give their
        // sprites back while the cache still lives in the hub.
        layer.Destroy();
        driver.Step();
    }

    /// Lists the sprites with their measures under the player's first pack, so that parts can be drawn.
    void ListSprites(std::initializer_list<std::string> names)
    {
        ExpansionAssetsModel pack{"expansion_1", {}};
        // Every sprite is 32 x 16 with its pivot at (16, 0), the middle of its bottom edge.
        // Expected positions in the tests are worked out from these numbers.
        for (const std::string& name : names)
            pack.Assets.push_back({name, 32, 16, {16, 0}, {16, 8}});
        Config().ExpansionsModel.ExpansionAssetsModels.push_back(std::move(pack));
        MakeControllers();
    }

    static std::shared_ptr<KeyObjectModel> KeyObject(std::string_view json)
    {
        auto model = std::make_shared<KeyObjectModel>();
        engine::PopulateJson(*model, json, "keyObjects.json");
        return model;
    }

    Building& Build(const std::shared_ptr<KeyObjectModel>& model)
    {
        // The build has to finish before the lookup by ID. An unlisted building throws, which ends
        // the test with a message where a null would be dereferenced.
        driver.Await(keyObjects->ApplyKeyObject(model));
        Building* building = keyObjects->GetBuilding(model->ID);
        if (!building)
            throw std::logic_error("the building was not listed");
        return *building;
    }

    // Takes effect at the next Build. Values are written as given, so tests can save a stage or
    // look that the model lacks.
    void Save(const std::string& id, int stage, int look) { User().userWorld.AddItem(id, stage, look); }

    AssetsController& Cache() { return AssetsController::Instance(); }

    /// The sprites of the parts that the building shows, in order.
    static std::vector<std::string> ShownSprites(const Building& building)
    {
        std::vector<std::string> sprites;
        const UpgradeObject* upgrade = building.CurrentUpgradeObject();
        for (const UpgradeVisualComponent* visual :
             upgrade ? upgrade->UpgradeVisualComponents() : std::vector<UpgradeVisualComponent*>{}) {
            // The looks of a stage are built together, so those not shown have to be passed over
            // here.
            if (!visual->IsLive())
                continue;
            for (const UpgradePartComponent* part : visual->UpgradePartComponents()) {
                const SpriteRenderer* renderer = part->CurrentSpriteRenderer();
                const auto& sprite = renderer ? renderer->GetSprite() : nullptr;
                // A part without a renderer or a sprite still gets an entry, so the list keeps one
                // name per part.
                sprites.push_back(sprite ? sprite->name : "(none)");
            }
        }
        return sprites;
    }

    // Members are made from top to bottom and destroyed in reverse: the controllers go before the
    // hub, and the hub before the engine.
    support::EngineDriver driver;
    ISystemController hub;
    std::shared_ptr<MadeUpResources> resources = std::make_shared<MadeUpResources>();
    std::shared_ptr<SlowPacks> packs = std::make_shared<SlowPacks>();
    OptimizationController optimization;
    std::unique_ptr<ExpansionAssetController> expansionAssets;
    std::unique_ptr<PlayerProgress> progress;
    std::unique_ptr<KeyObjectController> keyObjects;
    Node& layer = driver.Root().AddChild("Key Objects");
    /// The templates of the world's objects, as the world scene names them.
    const WorldObjectController& worldObjects = SceneTemplates(driver);
    std::vector<std::string> laidTiles;
};

} // namespace game
