#pragma once

#include "core/base_controller.h"
#include "world/scene/kept_world.h"

#include <memory>
#include <string_view>

namespace game {

class RoofUpgradeObject;
class WorldController;
struct LightModel;

/// The world's sprite lights, switched by the time of day and by the buildings' looks. They live on their own layer,
/// "Global Effects", so that the light pass draws them apart from the rest of the world.
class LightController final : public BaseController {
public:
    explicit LightController(WorldController& worldController);

    void SetContainer(Node& globalEffectsContainer);
    void Keep(KeptWorld::Lights& lights);
    /// Throws for a light of no known kind.
    void ApplyLight(std::shared_ptr<LightModel> lightModel);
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

    void Dispose();

private:
    void SetItemData(const LightModel& lightModel) const;
    BaseLightComponent& GetLightComponent(const LightModel& lightModel);

    WorldController& _worldController;
    Ref<Node> _lightContainer;
    KeptWorld::Lights* _kept = nullptr;
};

} // namespace game
