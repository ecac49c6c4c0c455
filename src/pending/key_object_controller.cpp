#include "world/constructions/key_object_controller.h"

namespace game {

Building* KeyObjectController::GetBuilding(std::string_view) const
{
    return nullptr;
}

std::vector<Building*> KeyObjectController::Buildings() const
{
    return {};
}

} // namespace game
