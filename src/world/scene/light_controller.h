#pragma once

#include "core/base_controller.h"
#include "world/scene/kept_world.h"

#include <memory>
#include <string_view>

namespace game {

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
    /// Once every key object stands.
    void AfterKoBuilt();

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
