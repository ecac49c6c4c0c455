/*
 * Builds the world's lights from their models and ties those beneath roofs to the roofs that cover
 * them. SetContainer and Keep come first, since ApplyLight needs both a layer and the kept lists.
 * ApplyLight sees that the player's data has an entry for the light, picks a component by kind,
 * gives it its glow and files it. LinkRoof and UnlinkRoof then walk the list of under-roof lights
 * and match them to a roof by its id.
 */
#include "world/scene/light_controller.h"

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "model/world/world_objects.h"
#include "world/constructions/light_component.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/scene/world_controller.h"
#include "world/scene/world_object_controller.h"

namespace game {
namespace {

/// The atlas that holds every glow of the world.
constexpr std::string_view LightsAtlas = "LightsAtlas";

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
    // The match is exact: "allDay" finds its kind, while "allday" falls through to the throw.
    for (const auto& [type, kind] : Kinds)
        if (type == model.Type)
            return kind;
    throw std::out_of_range(fmt::format("lightModel: no light of the kind \"{}\"", model.Type));
}

} // namespace

LightController::LightController(WorldController& worldController) : _worldController(worldController) {}

void LightController::SetContainer(Node& globalEffectsContainer)
{
    _lightContainer = globalEffectsContainer;
}

void LightController::Keep(KeptWorld::Lights& lights)
{
    _kept = &lights;
}

const std::vector<Ref<BaseLightComponent>>& LightController::LightComponents() const
{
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
    if (!_kept || !_lightContainer)
        throw std::logic_error("the lights have no layer to live on");
    // This has to come before the light is lit: the check of `On` below dereferences the entry
    // that this call ensures.
    SetItemData(*lightModel);
    BaseLightComponent& light = GetLightComponent(*lightModel);
    engine::SpritePtr sprite = engine::Assets::Current().FindInAtlas(LightsAtlas, lightModel->Name);
    if (!sprite)
        Log::Warning("light.json: {} has no glow \"{}\"", lightModel->ID, lightModel->Name);
    // A missing glow stops nothing, and the light is still made and filed. The model is moved away
    // here, so the lines below read it through the light.
    light.Init(std::move(lightModel), std::move(sprite));
    // A beacon that burns all day is lit from the start; those of a building wait for its look.
    if (dynamic_cast<AllDayLightComponent*>(&light) && !light.GetModel().IsKoLight &&
        User().userWorld.GetLightItem(light.GetModel().ID)->On)
        light.PersonalShow(0);
    _kept->LightComponents.emplace_back(light);
}

void LightController::SetItemData(const LightModel& lightModel) const
{
    UserWorldData& world = User().userWorld;
    // An existing entry is kept, so a light that was switched before does not fall back to the
    // model's `Turn`.
    if (!world.GetLightItem(lightModel.ID))
        world.ChangeGlobalEffect(GlobalEffectItemData{lightModel.ID, lightModel.Turn});
}

BaseLightComponent& LightController::GetLightComponent(const LightModel& lightModel)
{
    const WORLD_OBJECT kind = KindOf(lightModel);
    auto& light =
        _worldController.WorldObjectController().InstantiatePrefab<BaseLightComponent>(kind, *_lightContainer);
    // A light beneath a roof goes into both lists, here and at the end of ApplyLight; LinkRoof
    // looks only at this one.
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
        // Linking the same roof again must not connect a light twice, or one fade would reach it
        // twice.
        if (!roof.HideChanged.IsConnected(light.Get()))
            roof.HideChanged.Connect(light.Get(), &BaseUnderRoofLightComponent::RoofAction);
        // The signal tells of later changes only, so a light that disagrees with the roof is set
        // right now: with the roof hidden and `RoofHide` false, it gets RoofAction(true).
        if (light->RoofHide != roof.IsHide())
            light->RoofAction(roof.IsHide());
    }
}

void LightController::UnlinkRoof(const RoofUpgradeObject& roof, RoofUpgradeObject* successor)
{
    // The links themselves go with the roof's signal.
    if (successor) {
        // Lights are matched by the successor's own id, so it has to be of the same stage to take
        // them over.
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
    _kept->LightComponents.clear();
    _kept->UnderRoofLight.clear();
}

} // namespace game
