#pragma once

#include "core/base_controller.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

class Building;
struct KeyObjectModel;

/// Keeps the buildings of the world scene.
class KeyObjectController final : public BaseController {
public:
    /// Null when there is none of that id.
    Building* GetBuilding(std::string_view buildingId) const;
    std::vector<Building*> Buildings() const;

    void SetContainer(Node& keyObjectsContainer);
    /// The buildings live in the world's holder.
    void Keep(std::vector<Ref<Building>>& buildings);
    /// Builds one key object at the stage and look that the player has reached.
    Task<> ApplyKeyObject(std::shared_ptr<KeyObjectModel> keyObjectModel);
    void Dispose();

    /// Raised by the world build once every key object stands.
    Signal<> Complete;
};

} // namespace game
