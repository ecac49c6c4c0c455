/*
 * Changes the stage or the look of buildings, with at most one visual change at a time on each
 * building. VisualUpgrade starts a request or queues it behind earlier ones for the same building,
 * and Run carries it out as a coroutine that may be suspended while a stage is built or old paving
 * dissolves. LocalUpdate must be called regularly to start what waits. A request counts as running
 * until End removes it and calls its callback, so each path through Run has to lead there.
 * FinishAll brings visible animations to their final form at once. Saving the player's state is a
 * separate step that does not wait for the visuals.
 */
#include "world/constructions/map_upgrade_controller.h"

#include "core/hub.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/time/scheduler.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "model/world/key_object_model.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/ground/tile_controller.h"
#include "world/scene/world_controller.h"

#include <algorithm>

namespace game {

/// One whole request: it runs, or waits for the one before it on the same building.
struct MapUpgradeController::Request {
    // A reference that is tested again after each suspension, because the building can go while
    // the request is under way.
    Ref<Building> construction;
    // Shared, so that the stage's model lives as long as the request, including its time in the
    // queue.
    std::shared_ptr<KeyObjectUpgradeModel> upgradeModel;
    // -1 asks for the look number that the building shows now, worked out by GetIndex when the
    // request runs and not when it is made.
    int visualId = -1;
    // FinishAll clears this for requests that still wait, so they go straight to the final form.
    bool animate = true;
    // Called by End, for a failed request as well as for one that succeeded.
    std::function<void()> callback;
    /// Its arise plays; the final rebuild follows it.
    bool arising = false;
    /// The old paving of a tile building, dissolving over the new.
    Ref<Node> dissolving;
    // Set by End before anything else. Code that resumes later, such as an arise callback or a
    // dissolve step, tests it to see that the request was finished from elsewhere.
    bool ended = false;
};

// Both controller pointers may be null; they are then looked up in the world scene at each use.
MapUpgradeController::MapUpgradeController(WorldObjectAnimationController& animationController,
                                           game::KeyObjectController* keyObjectController,
                                           game::TileController* tileController)
    : _animationController(animationController),
      _keyObjectController(keyObjectController),
      _tileController(tileController)
{
}

MapUpgradeController::~MapUpgradeController() = default;

// A controller given at construction wins over the scene's. Without either one this throws, since
// a change needs the builders.
game::KeyObjectController& MapUpgradeController::KeyObjectController() const
{
    if (_keyObjectController)
        return *_keyObjectController;
    auto* world = Views().GetSceneController<WorldController>();
    if (!world)
        throw std::logic_error("buildings change only in the world scene");
    return world->KeyObjectController();
}

void MapUpgradeController::BuildingUpgrade(Building& construction, BuildingTypeUpgrade buildingTypeUpgrade,
                                           std::shared_ptr<KeyObjectUpgradeModel> keyObjectUpgradeModel, int visualId)
{
    // Static alone may come without a model, because it does nothing below; the other kinds
    // dereference or pass on the model.
    if (!keyObjectUpgradeModel && buildingTypeUpgrade != BuildingTypeUpgrade::Static) {
        Log::Error("{} was asked to change to no stage", construction.Name());
        return;
    }
    switch (buildingTypeUpgrade) {
    case BuildingTypeUpgrade::All:
        // Saved before the visual change for two reasons: the next line moves the model pointer
        // away, and with visualId -1 the look number is read from the stage that is still shown.
        SaveUpgradeState(construction, *keyObjectUpgradeModel, visualId);
        VisualUpgrade(construction, std::move(keyObjectUpgradeModel), visualId, true, nullptr);
        break;
    case BuildingTypeUpgrade::Visual:
        VisualUpgrade(construction, std::move(keyObjectUpgradeModel), visualId, true, nullptr);
        break;
    case BuildingTypeUpgrade::State: SaveUpgradeState(construction, *keyObjectUpgradeModel, visualId); break;
    case BuildingTypeUpgrade::Static: break;
    case BuildingTypeUpgrade::VisualWithoutAnimation:
        // Passes -1 and not the caller's visualId, so the building keeps its present look number
        // where the new stage has it.
        VisualUpgrade(construction, std::move(keyObjectUpgradeModel), -1, false, nullptr);
        break;
    default:
        Log::Error("{} was asked for an upgrade of unknown kind {}", construction.Name(), int(buildingTypeUpgrade));
    }
}

// Carries the shown look over to the next stage. With look 2 shown, a stage of three looks keeps
// 2, while a stage of two looks falls back to 0. A building without a stage, or with a negative
// look number, also gives 0.
int MapUpgradeController::GetIndex(const Building& constructionElement, const Elements<UpgradeVisualModel>& nextVisuals)
{
    const UpgradeObject* current = constructionElement.CurrentUpgradeObject();
    const int shown = current ? current->CurrentVisual() : 0;
    return shown >= 0 && shown < std::ssize(nextVisuals) ? shown : 0;
}

void MapUpgradeController::SaveUpgradeState(const Building& construction, const KeyObjectUpgradeModel& keyObjectUpgrade,
                                            int visualId)
{
    // The same rule for -1 as in Run, so the saved look and the shown one agree as long as the
    // building's look does not change in between. Another number is stored as given.
    const int visual = visualId == -1 ? GetIndex(construction, keyObjectUpgrade.UpgradeVisualModels) : visualId;
    User().userWorld.AddItem(construction.Name(), keyObjectUpgrade.Index, visual);
}

// Covers requests that have started and not ended, including those whose coroutine has returned
// while an arise still plays. Waiting requests are not counted.
bool MapUpgradeController::IsRunning(const Building& construction) const
{
    return std::ranges::any_of(_running,
                               [&](const auto& request) { return request->construction.Get() == &construction; });
}

void MapUpgradeController::VisualUpgrade(Building& construction, std::shared_ptr<KeyObjectUpgradeModel> upgradeModel,
                                         int visualId, bool animate, std::function<void()> callback)
{
    auto request = std::make_shared<Request>(Request{.construction = construction,
                                                     .upgradeModel = std::move(upgradeModel),
                                                     .visualId = visualId,
                                                     .animate = animate,
                                                     .callback = std::move(callback)});
    // Looks at the queue as well as at the running requests. Between the end of one request and
    // the next LocalUpdate the building is free, and a new request would otherwise overtake one
    // that has waited longer.
    const bool waits = IsRunning(construction) || std::ranges::any_of(_upgradeQueue, [&](const auto& r) {
                           return r->construction.Get() == &construction;
                       });
    if (waits) {
        _upgradeQueue.push_back(std::move(request));
        return;
    }
    // Listed before it runs, because Run can end the request before it returns. End would then
    // find nothing to erase, and a later push would leave the building busy for good.
    _running.push_back(request);
    Run(std::move(request));
}

// With A1 running and A2, B1, A3 waiting, this starts B1 and leaves A2 and A3; once A1 has ended,
// A2 starts and A3 is held back behind it.
void MapUpgradeController::LocalUpdate()
{
    // The first waiting request of each building that is free, in the order they came.
    for (auto it = _upgradeQueue.begin(); it != _upgradeQueue.end();) {
        const auto& construction = (*it)->construction;
        const bool earlier =
            std::any_of(_upgradeQueue.begin(), it, [&](const auto& r) { return r->construction == construction; });
        // A request whose building is gone is let through too: Run reports it and ends it, so its
        // callback still comes and it does not stay in the queue.
        if (!construction || (!earlier && !IsRunning(*construction))) {
            // Taken out of the queue and listed as running before Run is called. A callback inside
            // Run may queue another request and invalidate the iterator, so the scan starts again
            // from the front afterwards.
            auto request = std::move(*it);
            it = _upgradeQueue.erase(it);
            _running.push_back(request);
            Run(std::move(request));
            // A request that ended at once may have freed its building for the next.
            it = _upgradeQueue.begin();
            continue;
        }
        ++it;
    }
}

// Ends what is visibly moving and starts what waits, again and again until a pass changes nothing.
// A request whose stage is still being built is left to finish by itself, and its building's queue
// waits with it.
void MapUpgradeController::FinishAll()
{
    // What waits runs now, at once; what rises skips to its final form.
    for (auto& request : _upgradeQueue)
        request->animate = false;
    // More than one pass is needed, as a building with three requests frees its next one only when
    // the one before has ended.
    for (bool progressed = true; progressed;) {
        progressed = false;
        // Walks a copy, since End erases from the list and a callback may add to it. The test of
        // `ended` skips a request that such a callback has already finished.
        for (const auto& request : std::vector(_running))
            if ((request->arising || request->dissolving) && !request->ended) {
                // A rising stage is replaced by its final build before the request ends, so the
                // callback finds the building in its final form.
                if (request->arising && request->construction)
                    ChangeOnStaticUpgrade(*request->construction);
                // The new tiles already lie underneath, so removing the old paving is all that is
                // left to do. The suspended Dissolve sees `ended` when it resumes and leaves.
                if (request->dissolving)
                    request->dissolving->Destroy();
                End(request);
                progressed = true;
            }
        // A shorter queue counts as progress too: a request just started may have freed its
        // building or begun something that the next pass has to end.
        const std::size_t waiting = _upgradeQueue.size();
        LocalUpdate();
        progressed = progressed || _upgradeQueue.size() < waiting;
    }
}

void MapUpgradeController::End(const std::shared_ptr<Request>& request)
{
    // Makes a second call harmless. A request can be ended by FinishAll and then again by its own
    // coroutine or arise callback, and the caller's callback must come just once.
    if (std::exchange(request->ended, true))
        return;
    // Removed from the list before the callback runs, so a callback that asks for another change
    // of this building does not find it busy with the request that has just ended.
    std::erase(_running, request);
    if (auto callback = std::exchange(request->callback, nullptr))
        callback();
}

// Takes the shared pointer by value, so the coroutine's frame keeps the request alive across
// suspensions. The reference to the model below points into that request and depends on this.
Task<> MapUpgradeController::Run(std::shared_ptr<Request> request)
{
    const Ref<Building> construction = request->construction;
    const auto& model = request->upgradeModel;
    // Reports and ends in one step, so a failed change still frees the building and calls back.
    // The name is read only while the building exists.
    const auto fail = [&](std::string_view why) {
        Log::Error("{} cannot change to stage {}: {}", construction ? construction->Name() : std::string("a building"),
                   model ? model->ID : std::string(), why);
        End(request);
    };
    if (!construction || !model)
        co_return fail("it is gone");
    // The model must be one of this building's own stages. They are compared by ID, so another
    // copy of the same stage's model is accepted.
    if (std::ranges::none_of(construction->Upgrades(), [&](const auto& stage) { return stage->ID == model->ID; }))
        co_return fail("it has no such stage");

    // A building that shows no stage changes from an empty one.
    const Ref<UpgradeObject> old = construction->CurrentUpgradeObject();
    // Worked out now and not when the request was made, so a request that waited carries on from
    // the look that the one before it left.
    const int visualId =
        request->visualId == -1 ? GetIndex(*construction, model->UpgradeVisualModels) : request->visualId;
    KeyObjectUpgradeController& upgrades = KeyObjectController().KeyObjectUpgradeController();

    switch (construction->KeyObjectModel().KeyObjectType) {
    case KeyObjectType::Object: {
        Ref<UpgradeObject> built;
        // The old stage stays in place while the new one is built, so a failed build has something
        // to go back to.
        try {
            built = co_await upgrades.ApplyKeyObjectUpgrade(model, visualId, construction->GetNode());
        } catch (const std::exception& error) {
            // The half-built stage is gone; the building keeps the one it showed.
            construction->SetCurrentUpgradeObject(old.Get());
            co_return fail(error.what());
        }
        // The build may have suspended, so the building is tested again before anything on it is
        // touched.
        if (!construction || !built)
            co_return fail("it went while its stage was built");
        // Needs both stages, so it has to come before the old one is destroyed.
        if (old)
            KeyObjectController().UnloadAssets(*old, *built);
        // The building takes the new stage first and the old one is destroyed after that, so its
        // current stage is not a destroyed one in between.
        construction->SetUpgradeObject(*built);
        if (old)
            old->Destroy();
        // Without an animation the stage is rebuilt in its final form at once, the same form that
        // follows an arise.
        if (!request->animate) {
            ChangeOnStaticUpgrade(*construction);
            co_return End(request);
        }
        // Set before the animation starts; it is the mark by which FinishAll knows that this
        // request can be cut short.
        request->arising = true;
        // A request ended meanwhile (the world was hidden) has had its final form already.
        _animationController.Animate(*construction, [this, request] {
            if (request->ended)
                return;
            // The building may have gone during the arise. The final build is then skipped, but
            // the request still ends and calls back.
            if (request->construction)
                ChangeOnStaticUpgrade(*request->construction);
            End(request);
        });
        // The coroutine is done but the request is not: it stays among the running ones until the
        // arise calls back, which keeps later requests for this building waiting.
        co_return;
    }
    case KeyObjectType::Tile: {
        // A tile building keeps its stage object and has it repainted in place, unlike the other
        // kind, which swaps one stage object for another.
        if (old) {
            // The old paving, taken before the tiles are repainted.
            std::vector<std::shared_ptr<UpgradeTileModel>> paving;
            if (const UpgradeVisualComponent* shown = old->CurrentUpgradeVisual())
                for (const UpgradeTileComponent* tile : shown->UpgradeTileComponents())
                    if (tile->UpgradeTileModel())
                        paving.push_back(tile->UpgradeTileModel());
            upgrades.ApplyTileKeyObjectUpgrade(model, visualId, *old, true);
            construction->SetUpgradeObject(*old);
            // The speed must be above 0, because Dissolve advances by it and would not reach its
            // end otherwise. Without a tile controller the new tiles simply appear.
            if (request->animate && construction->KeyObjectModel().AnimationSpeed > 0)
                if (game::TileController* tiles = TileController())
                    co_await Dissolve(request, *tiles, paving);
        } else {
            // With no earlier stage there is nothing to repaint or dissolve, so the stage is built
            // directly in its final form.
            try {
                const Ref<UpgradeObject> built =
                    co_await upgrades.StaticKeyObjectUpgrade(model, visualId, construction->GetNode());
                construction->SetUpgradeObject(*built);
            } catch (const std::exception& error) {
                co_return fail(error.what());
            }
        }
        // Also reached after a dissolve that FinishAll cut short; End then does nothing.
        co_return End(request);
    }
    }
    // Only a kind that matches neither case comes here, as both cases return by themselves.
    fail("its kind of key object is unknown");
}

// May give null, outside the world scene or when only a key object controller was given. Run then
// leaves out the dissolve.
game::TileController* MapUpgradeController::TileController() const
{
    // Controllers given are all there is.
    if (_tileController || _keyObjectController)
        return _tileController;
    auto* world = Views().GetSceneController<WorldController>();
    return world ? &world->TileController() : nullptr;
}

// The paving is taken by reference, which holds because Run awaits this task and keeps the list in
// its own frame meanwhile.
Task<> MapUpgradeController::Dissolve(std::shared_ptr<Request> request, game::TileController& tiles,
                                      const std::vector<std::shared_ptr<UpgradeTileModel>>& paving)
{
    const Ref<Building> construction = request->construction;
    std::vector<Ref<SpriteRenderer>> renderers;
    // Lays the old tiles again as a separate cover under the current stage and fills `renderers`
    // with what it drew.
    Node& holder = tiles.ApplyFakeTiles(paving, *construction->CurrentUpgradeObject(), renderers);
    // A look that laid no tiles has nothing to dissolve.
    if (renderers.empty()) {
        holder.Destroy();
        co_return;
    }
    // From here on FinishAll can see the cover, remove it and end the request.
    request->dissolving = holder;
    // A shared pointer of its own, because the loop reads the speed after suspensions during which
    // the building may go.
    const std::shared_ptr<const KeyObjectModel> building = construction->KeyObjectModelPtr();
    engine::Material& material = *renderers.front()->GetMaterial();
    material.SetVector("_DissolveStart", engine::Vec4(building->StartDissolve, 0, 0));
    material.SetVector("_DissolveEnd", engine::Vec4(building->EndDissolve, 0, 0));
    // Starts from 0 before the first frame, so a value left in the material from earlier does not
    // show.
    material.SetFloat("_DissolveScale", 0);
    // By the time that passes, not by frames, at the speed the building has at each step.
    for (float dissolved = 0; dissolved < 1;) {
        // At speed 2, a step of 0.1 in time adds 0.2, so about five such steps finish it. The
        // clamp makes the last value exactly 1, which ends the loop even after a long frame.
        dissolved = std::clamp(dissolved + engine::DeltaTime() * building->AnimationSpeed, 0.f, 1.f);
        material.SetFloat("_DissolveScale", dissolved);
        // Waits after the last step too, so the fully dissolved state lasts until the next frame
        // before the cover is removed.
        co_await engine::NextFrame();
        // The world hidden meanwhile has ended the request, and taken the old paving away.
        if (request->ended || !request->dissolving)
            co_return;
    }
    request->dissolving->Destroy();
}

// Builds the same stage and look again in the form that stands still and puts it in place of the
// one shown. It serves as the last step of an arise and as the whole change when nothing is
// animated. A building without a stage is left as it is.
void MapUpgradeController::ChangeOnStaticUpgrade(Building& construction)
{
    const Ref<UpgradeObject> old = construction.CurrentUpgradeObject();
    if (!old)
        return;
    Task<Ref<UpgradeObject>> building = KeyObjectController().KeyObjectUpgradeController().StaticKeyObjectUpgrade(
        old->CurrentUpgradeModel(), old->CurrentVisual(), construction.GetNode());
    // The looks are built from sprite models and templates at hand, so the build has ended here.
    Ref<UpgradeObject> built;
    try {
        // An error from the build comes out here, where the result is taken. The building then
        // keeps the stage it has, set as current again, and the caller can still end its request.
        built = building.Result();
    } catch (const std::exception& error) {
        Log::Error("{} keeps its stage as it rose: {}", construction.Name(), error.what());
        construction.SetCurrentUpgradeObject(old.Get());
        return;
    }
    old->Destroy();
    construction.SetUpgradeObject(*built);
}

// Goes directly to the animation controller: it is no request, so it neither waits for a running
// change nor holds up a later one.
void MapUpgradeController::DisappearingAnimate(Building& construction, std::function<void()> callback)
{
    _animationController.DisappearingAnimate(construction, std::move(callback));
}

// Has no suspension point, so its work is done when it returns, apart from a stage change that it
// may have requested. The look is chosen by the index alone; the model pointer is not used.
Task<> MapUpgradeController::ChangeVisual(Building& construction, const UpgradeVisualModel*, bool save, bool isFirst,
                                          int index)
{
    UpgradeObject* upgrade = construction.CurrentUpgradeObject();
    if (!upgrade) {
        Log::Error("{} shows no stage to change the look of", construction.Name());
        return {};
    }
    // The look that is left keeps no highlight.
    _animationController.StopAnimation();
    if (UpgradeVisualComponent* shown = upgrade->CurrentUpgradeVisual())
        shown->SetDefaultMaterials();

    const bool valid = index >= 0 && index < std::ssize(upgrade->UpgradeVisualModels());
    // An index outside the stage's looks saves the look shown now: with three looks and look 1
    // shown, index 5 gives 1.
    const int placed = valid ? index : upgrade->CurrentVisual();
    // Read before the change, because a requested stage change can start at once and destroy this
    // upgrade object. The save at the end uses the copy.
    const int stage = upgrade->Index();
    // All three are needed for the arise: the choice is being saved, it is the first, and the
    // building is not made of tiles.
    if (save && isFirst && construction.KeyObjectModel().KeyObjectType == KeyObjectType::Object) {
        // A look placed for the first time rises part by part, as its stage did, and then stands in its final form.
        // As a request of its own, it waits for one still running on the building, and a hidden world ends it.
        VisualUpgrade(construction, upgrade->CurrentUpgradeModel(), placed, true, nullptr);
    } else {
        // Any other change shows the look at once. The visual builder shows it, so that a tile building lays that
        // look's tiles again.
        if (_keyObjectController || Views().GetSceneController<WorldController>())
            KeyObjectController().VisualUpgradeController().ChangeVisual(*upgrade, index);
        else
            upgrade->ChangeVisual(index);
        // Comes after the look has changed, so the flash plays on the new look.
        _animationController.Animate(construction, WorldObjectAnimateType::Flash);
    }

    // Does not wait for an arise or for a place in the queue: the choice is stored at once, even
    // while the building still shows the old look.
    if (save)
        User().userWorld.AddItem(construction.Name(), stage, placed);
    return {};
}

} // namespace game
