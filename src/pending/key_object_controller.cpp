#include "world/constructions/key_object_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "world/constructions/building.h"

namespace game {

Building* KeyObjectController::GetBuilding(std::string_view buildingId) const
{
    for (Building* building : Buildings())
        if (building->Name() == buildingId)
            return building;
    return nullptr;
}

std::vector<Building*> KeyObjectController::Buildings() const
{
    return engine::Stage::Current().Root().GetAllInChildren<Building>();
}

} // namespace game

namespace game {

void KeyObjectController::SetContainer(Node&) {}

void KeyObjectController::Keep(std::vector<Ref<Building>>&) {}

Task<> KeyObjectController::ApplyKeyObject(std::shared_ptr<KeyObjectModel>)
{
    return {};
}

void KeyObjectController::Dispose() {}

} // namespace game
