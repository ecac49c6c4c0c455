#pragma once

#include "core/base_controller.h"
#include "world/scene/kept_world.h"

#include <memory>
#include <string_view>

namespace game {

class RoofUpgradeObject;
class WorldObjectController;
class WorldProgress;
struct LightModel;

/// The world's sprite lights, switched by the time of day and by the buildings' looks. They live on their own layer,
/// "Global Effects", so that the light pass draws them apart from the rest of the world.
class LightController final : public BaseController {
public:
    /// Makes its lights from `templates`, switched as `progress` says.
    LightController(const WorldObjectController& templates, const WorldProgress& progress);

    void SetContainer(Node& globalEffectsContainer);
    void Keep(KeptWorld::Lights& lights);
    /// Throws for a light of no known kind.
    void ApplyLight(std::shared_ptr<LightModel> lightModel);
    /// A light added while the world stands: built, and switched on or off as the progress says.
    void AddLight(std::shared_ptr<LightModel> lightModel);
    /// Takes the model's light out. Nothing for a model without one.
    void RemoveLight(const LightModel& lightModel);
    void ReplaceLight(const LightModel& lightModel, std::shared_ptr<LightModel> replacement);
    /// The light of the model, or null.
    BaseLightComponent* ViewOf(const LightModel& lightModel) const;
    /// Once every key object stands: the lights beneath roofs stay dark until their roof opens.
    void AfterKoBuilt();
    /// The lights beneath the roof follow its fades from now on, starting from where it stands.
    void LinkRoof(RoofUpgradeObject& roof);
    /// The lights beneath a roof that goes follow `successor`, a roof of the same stage, or go dark with none.
    void UnlinkRoof(const RoofUpgradeObject& roof, RoofUpgradeObject* successor);

    /// Every light, in the order of the world description.
    const std::vector<Ref<BaseLightComponent>>& LightComponents() const;
    const std::vector<Ref<BaseUnderRoofLightComponent>>& UnderRoofLight() const;
    /// The first light of that id, or null.
    BaseLightComponent* Find(std::string_view id) const;
    /// Switches the first light of each id on or off as the progress says.
    void LoadStates() const;

    void Dispose();

private:
    BaseLightComponent& GetLightComponent(const LightModel& lightModel);

    const WorldObjectController& _templates;
    const WorldProgress& _progress;
    Ref<Node> _lightContainer;
    KeptWorld::Lights* _kept = nullptr;
};

} // namespace game
