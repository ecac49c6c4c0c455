#include "core/hub.h"
#include "model/state/user_data.h"
#include "model/world/key_object_model.h"
#include "world/constructions/building.h"

namespace game {

void Building::Init(std::shared_ptr<const game::KeyObjectModel> keyObjectModel)
{
    _model = std::move(keyObjectModel);
    _name = _model->ID;
    const UserWorldItemData* item = User().userWorld.GetItem(_name);
    _currentUpgrade.Index = item ? item->UpgradeData.UpgradeId : 0;
    _currentUpgrade.CurrentVisual = item ? item->UpgradeData.CurrentVisual : 0;
    if (_currentUpgrade.Index < std::ssize(_model->KeyObjectUpgradeModels))
        _currentUpgrade.UpgradeId = _model->KeyObjectUpgradeModels[std::size_t(_currentUpgrade.Index)]->ID;
}

void Building::SetActivePartColliders(bool) {}

void UpgradeObject::ChangeVisual(int visualIndex)
{
    CurrentVisual = visualIndex;
}

} // namespace game
