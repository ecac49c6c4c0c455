/*
 * Builds the world's sprite lights from their models and switches them as the progress and the
 * roofs change. The lists of lights belong to a `KeptWorld::Lights` handed in from outside, so
 * `SetContainer` and `Keep` must both come before the first light is made. `ApplyLight` turns a
 * model into a component and records it; lights beneath roofs also enter a second list, which the
 * roof methods walk. Entries are references that may have lost their light, hence the null checks
 * in the loops.
 */
#include "world/atmosphere/light_controller.h"

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "model/lookup.h"
#include "model/world/world_objects.h"
#include "world/constructions/light_component.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/scene/world_object_controller.h"
#include "world/scene/world_progress.h"

#include <unordered_set>

namespace game {
namespace {

/// The atlas that holds every glow of the world.
constexpr std::string_view LightsAtlas = "LightsAtlas";

// Picks the template for a model by exact match of its type: "underRoof" gives
// `UnderRoofLightComponent`, while an unlisted spelling throws rather than falling back to the
// default.
WORLD_OBJECT KindOf(const LightModel& model)
{
    static constexpr std::pair<std::string_view, WORLD_OBJECT> Kinds[] = {
        {"default", WORLD_OBJECT::DefaultLightComponent},
        {"allDay", WORLD_OBJECT::AllDayLightComponent},
        {"color", WORLD_OBJECT::ColorLightComponent},
        {"underRoof", WORLD_OBJECT::UnderRoofLightComponent},
        {"underRoofColor", WORLD_OBJECT::UnderRoofColorLightComponent},
        {"underRoofAllDay", WORLD_OBJECT::UnderRoofAllDayLightComponent},
    };
    for (const auto& [type, kind] : Kinds)
        if (type == model.Type)
            return kind;
    throw std::out_of_range(fmt::format("lightModel: no light of the kind \"{}\"", model.Type));
}

} // namespace

LightController::LightController(const WorldObjectController& templates, const WorldProgress& progress)
    : _templates(templates), _progress(progress)
{
}

void LightController::SetContainer(Node& globalEffectsContainer)
{
    _lightContainer = globalEffectsContainer;
}

void LightController::Keep(KeptWorld::Lights& lights)
{
    // Only the address is kept, so the caller's lists must outlive their use here.
    _kept = &lights;
}

const std::vector<Ref<BaseLightComponent>>& LightController::LightComponents() const
{
    // Stands in until `Keep` is called, so that callers may loop over the result without a check;
    // static because a reference to it is returned.
    static const std::vector<Ref<BaseLightComponent>> none;
    return _kept ? _kept->LightComponents : none;
}

const std::vector<Ref<BaseUnderRoofLightComponent>>& LightController::UnderRoofLight() const
{
    static const std::vector<Ref<BaseUnderRoofLightComponent>> none;
    return _kept ? _kept->UnderRoofLight : none;
}

BaseLightComponent* LightController::Find(std::string_view id) const
{
    for (const Ref<BaseLightComponent>& light : LightComponents())
        if (light && light->GetModel().ID == id)
            return light.Get();
    return nullptr;
}

void LightController::ApplyLight(std::shared_ptr<LightModel> lightModel)
{
    // Both are dereferenced in `GetLightComponent`, so this check has to come first.
    if (!_kept || !_lightContainer)
        throw std::logic_error("the lights have no layer to live on");
    BaseLightComponent& light = GetLightComponent(*lightModel);
    engine::SpritePtr sprite = engine::Assets::Current().FindInAtlas(LightsAtlas, lightModel->Name);
    if (!sprite)
        Log::Warning("light.json: {} has no glow \"{}\"", lightModel->ID, lightModel->Name);
    // The model is moved away here; whatever follows must read it through the light.
    light.Init(std::move(lightModel), std::move(sprite));
    // A beacon that burns all day is lit from the start; those of a building wait for its look.
    if (dynamic_cast<AllDayLightComponent*>(&light) && !light.GetModel().IsKoLight &&
        _progress.IsLightOn(light.GetModel()))
        light.PersonalShow(0);
    _kept->LightComponents.emplace_back(light);
}

void LightController::AddLight(std::shared_ptr<LightModel> lightModel)
{
    // Taken before the pointer is moved away: `ViewOf` finds the new light by this very address.
    const LightModel& model = *lightModel;
    ApplyLight(std::move(lightModel));
    if (BaseLightComponent* light = ViewOf(model))
        light->LoadState(_progress.IsLightOn(model));
}

BaseLightComponent* LightController::ViewOf(const LightModel& lightModel) const
{
    // Compares addresses, not ids, so of two models sharing an id each still finds its own light.
    for (const Ref<BaseLightComponent>& light : LightComponents())
        if (light && &light->GetModel() == &lightModel)
            return light.Get();
    return nullptr;
}

void LightController::RemoveLight(const LightModel& lightModel)
{
    BaseLightComponent* light = ViewOf(lightModel);
    if (!light)
        return;
    // Both lists let go of the light before its node is destroyed, while the pointer can still be
    // compared.
    std::erase_if(_kept->UnderRoofLight,
                  [light](const Ref<BaseUnderRoofLightComponent>& each) { return each.Get() == light; });
    std::erase_if(_kept->LightComponents, [light](const Ref<BaseLightComponent>& each) { return each.Get() == light; });
    light->DestroyNode();
}

void LightController::ReplaceLight(const LightModel& lightModel, std::shared_ptr<LightModel> replacement)
{
    // The replacement joins the end of the list instead of taking the old place, so `Find` meets
    // it after other lights of the same id.
    RemoveLight(lightModel);
    AddLight(std::move(replacement));
}

void LightController::LoadStates() const
{
    // With ids a, b, a the third light is passed over, and keeps the state it had.
    std::unordered_set<std::string_view> seen;
    for (const Ref<BaseLightComponent>& light : LightComponents())
        if (light && seen.insert(light->GetModel().ID).second)
            light->LoadState(_progress.IsLightOn(light->GetModel()));
}

BaseLightComponent& LightController::GetLightComponent(const LightModel& lightModel)
{
    // Settled before anything is instantiated, so an unknown kind throws without leaving a node
    // behind.
    const WORLD_OBJECT kind = KindOf(lightModel);
    auto& light = _templates.InstantiatePrefab<BaseLightComponent>(kind, *_lightContainer);
    if (auto* underRoof = dynamic_cast<BaseUnderRoofLightComponent*>(&light))
        _kept->UnderRoofLight.emplace_back(*underRoof);
    return light;
}

void LightController::AfterKoBuilt()
{
    for (const Ref<BaseUnderRoofLightComponent>& light : UnderRoofLight())
        if (light)
            light->RoofInit();
}

void LightController::LinkRoof(RoofUpgradeObject& roof)
{
    for (const Ref<BaseUnderRoofLightComponent>& light : UnderRoofLight()) {
        if (!light || light->RoofLightModel().RoofObjectId != roof.UpgradeId())
            continue;
        // Linking the same roof twice must not make a light answer each change twice.
        if (!roof.HideChanged.IsConnected(light.Get()))
            roof.HideChanged.Connect(light.Get(), &BaseUnderRoofLightComponent::RoofAction);
        // The signal tells only of later changes, so a light that differs from the roof's present
        // state is brought level by hand.
        if (light->RoofHide != roof.IsHide())
            light->RoofAction(roof.IsHide());
    }
}

void LightController::UnlinkRoof(const RoofUpgradeObject& roof, RoofUpgradeObject* successor)
{
    // The links themselves go with the roof's signal.
    if (successor) {
        // No switching off in between: `LinkRoof` acts only on lights whose state differs from the
        // successor's.
        LinkRoof(*successor);
        return;
    }
    for (const Ref<BaseUnderRoofLightComponent>& light : UnderRoofLight())
        if (light && light->RoofHide && light->RoofLightModel().RoofObjectId == roof.UpgradeId())
            light->RoofAction(false);
}

void LightController::Dispose()
{
    if (!_kept)
        return;
    // Empties the lists without destroying nodes, unlike `RemoveLight`. The link to the kept world
    // stays, so lights can still be added afterwards.
    _kept->LightComponents.clear();
    _kept->UnderRoofLight.clear();
}

} // namespace game
