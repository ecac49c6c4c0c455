/*
 * Keeps no buildings: looking one up gives null, and the list of all is empty, so the two answers
 * agree.
 */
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

namespace game {

void KeyObjectController::SetContainer(Node&) {}

void KeyObjectController::Keep(std::vector<Ref<Building>>&) {}

// Not a coroutine: it returns a default Task and leaves the model untouched.
Task<> KeyObjectController::ApplyKeyObject(std::shared_ptr<KeyObjectModel>)
{
    return {};
}

void KeyObjectController::Dispose() {}

} // namespace game
