/*
 * Carries a building stage from its model to the map: `Init` copies the stage's data, looks are
 * then added one by one, and `ChangeVisual` picks the one shown. A look is matched to its model by
 * position, so looks must be added in the order of the model's list. Lights may pass from one
 * stage to the next, so a stage puts out only those whose `Holder` still names it.
 */
#include "world/constructions/upgrade_object.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "model/lookup.h"
#include "world/constructions/building.h"
#include "world/constructions/light_component.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"

namespace game {

REGISTER_COMPONENT(StaticUpgradeObject);

void UpgradeObject::Init(std::shared_ptr<KeyObjectUpgradeModel> keyObjectUpgradeModel)
{
    // Moved on to another stage, it keeps only the lights that the new one takes.
    if (_currentUpgradeModel)
        PutOutLights();
    // Searched for among the parents, so the node must already hang under its building.
    _construction = GetNode().GetInParents<Building>();
    const KeyObjectUpgradeModel& model = *keyObjectUpgradeModel;
    _upgradeId = model.ID;
    _index = model.Index;
    _currentVisual = model.CurrentVisual;
    _isTap = model.IsTap;
    _isSliced = model.IsSliced;
    _isRoof = model.IsRoof;
    _upgradeVisualModels = model.UpgradeVisualModels;
    GetNode().SetLocalPosition({model.Position, 0});
    GetNode().SetName(model.ID);
    _currentUpgradeModel = std::move(keyObjectUpgradeModel);
    // The hook comes last, so that a derived stage finds the fields, the node and the model
    // already set.
    AfterInit();
}

std::vector<UpgradeVisualComponent*> UpgradeObject::UpgradeVisualComponents() const
{
    std::vector<UpgradeVisualComponent*> visuals;
    for (const auto& visual : _upgradeVisualComponents)
        if (visual)
            visuals.push_back(visual.Get());
    return visuals;
}

std::shared_ptr<UpgradeVisualModel> UpgradeObject::GetUpgradeVisualById(std::string_view visualId) const
{
    return FindBy(_upgradeVisualModels, &UpgradeVisualModel::ID, visualId);
}

int UpgradeObject::GetVisualIndex(const UpgradeVisualModel& upgradeVisualModel) const
{
    // Compares addresses, not IDs: a copy of one of these models gives -1.
    for (int index = 0; index < std::ssize(_upgradeVisualModels); ++index)
        if (_upgradeVisualModels[index].get() == &upgradeVisualModel)
            return index;
    return -1;
}

void UpgradeObject::ChangeVisual(int visualIndex)
{
    // An index past the end throws here, before the model or any look has changed.
    UpgradeVisualComponent& shown = *_upgradeVisualComponents.at(visualIndex);
    _currentUpgradeModel->CurrentVisual = visualIndex;
    _currentVisual = visualIndex;
    for (const auto& visual : _upgradeVisualComponents)
        if (visual)
            visual->Disable();
    _currentUpgradeVisual = shown;
    shown.Enabled();
    // Finds the look's model by `_currentVisual`, so it must follow the assignment above.
    TurnOnLight();
    ChangedVisual();
}

void UpgradeObject::AddLightComponent(BaseLightComponent& light)
{
    // The new holder is what keeps the former stage's `PutOutLights` from switching this light
    // off.
    light.Holder = *this;
    if (std::ranges::find(_baseLightComponents, &light, &Ref<BaseLightComponent>::Get) == _baseLightComponents.end())
        _baseLightComponents.emplace_back(light);
}

void UpgradeObject::TurnOnLight()
{
    // What counts is that the look has a list of light IDs; one that is present but empty still
    // lights them.
    const bool lit = GetCurrentUpgradeVisual()->UpgradeLightModelsIds.has_value();
    for (const Ref<BaseLightComponent>& light : _baseLightComponents) {
        if (!light)
            continue;
        light->GetNode().SetActive(lit);
        if (lit && dynamic_cast<AllDayLightComponent*>(light.Get()))
            light->PersonalShow(0);
    }
}

void UpgradeObject::OnDestroyed()
{
    PutOutLights();
}

void UpgradeObject::PutOutLights()
{
    // A stage that goes takes its lights out with it, but for those that a stage built in its place has taken.
    for (const Ref<BaseLightComponent>& light : _baseLightComponents)
        if (light && light->Holder.Get() == this)
            light->GetNode().SetActive(false);
    _baseLightComponents.clear();
}

void UpgradeObject::AddVisualComponent(UpgradeVisualComponent& upgradeVisualComponent)
{
    _upgradeVisualComponents.emplace_back(upgradeVisualComponent);
}

// Only names the look; the recorded index and the lights change in `ChangeVisual`.
void UpgradeObject::SetCurrentVisual(UpgradeVisualComponent& visualComponent)
{
    _currentUpgradeVisual = visualComponent;
}

void UpgradeObject::ClearVisualComponents()
{
    for (const auto& visual : _upgradeVisualComponents)
        if (visual)
            visual->DestroyNode();
    _upgradeVisualComponents.clear();
    _currentUpgradeVisual = nullptr;
}

void UpgradeObject::Hide()
{
    if (const auto* visual = CurrentUpgradeVisual())
        for (UpgradePartComponent* part : visual->UpgradePartComponents())
            part->SetActive(false);
}

} // namespace game
