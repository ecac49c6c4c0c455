#pragma once

#include "engine/scene/component.h"
#include "model/world/key_object_model.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseLightComponent;
class Building;
class UpgradeVisualComponent;

/// One stage of a building as it stands on the map: a visual component for each of the stage's looks, of which it
/// shows one. The visual builder (`VisualUpgradeController`) fills it; the building holds it as its current stage.
class UpgradeObject : public engine::Component {
public:
    /// Binds the object to a stage. It builds no looks.
    void Init(std::shared_ptr<KeyObjectUpgradeModel> keyObjectUpgradeModel);

    const std::string& UpgradeId() const { return _upgradeId; }
    int Index() const { return _index; }
    int CurrentVisual() const { return _currentVisual; }
    bool IsTapable() const { return _isTap; }
    bool IsSliced() const { return _isSliced; }
    bool IsRoof() const { return _isRoof; }
    /// The building above it; null before `Init`.
    Building* Construction() const { return _construction.Get(); }
    const std::shared_ptr<KeyObjectUpgradeModel>& CurrentUpgradeModel() const { return _currentUpgradeModel; }
    const Elements<UpgradeVisualModel>& UpgradeVisualModels() const { return _upgradeVisualModels; }
    /// The looks built so far, in the order of `UpgradeVisualModels`.
    std::vector<UpgradeVisualComponent*> UpgradeVisualComponents() const;
    UpgradeVisualComponent* CurrentUpgradeVisual() const { return _currentUpgradeVisual.Get(); }

    /// Throws past the end of the list.
    std::shared_ptr<UpgradeVisualModel> GetCurrentUpgradeVisual() const
    {
        return _upgradeVisualModels.at(_currentVisual);
    }
    std::shared_ptr<UpgradeVisualModel> GetUpgradeVisualById(std::string_view visualId) const;
    /// -1 for a look of another stage.
    int GetVisualIndex(const UpgradeVisualModel& upgradeVisualModel) const;

    /// Shows the look at `visualIndex` and hides the others, and records the choice in the stage. Throws past the end.
    void ChangeVisual(int visualIndex);

    void AddVisualComponent(UpgradeVisualComponent& upgradeVisualComponent);
    void SetCurrentVisual(UpgradeVisualComponent& visualComponent);
    /// Destroys every look at the end of the frame, and forgets them.
    void ClearVisualComponents();

    /// A light that burns while a look of this stage that names lights is shown.
    void AddLightComponent(BaseLightComponent& light);
    const std::vector<Ref<BaseLightComponent>>& LightComponents() const { return _baseLightComponents; }

    /// Hides every part of the look shown.
    void Hide();
    void Destroy() { DestroyNode(); }

protected:
    void OnDestroyed() override;
    virtual void AfterInit() {}
    virtual void ChangedVisual() {}

private:
    void TurnOnLight();
    void PutOutLights();

    std::string _upgradeId;
    int _index = 0;
    int _currentVisual = 0;
    bool _isTap = false;
    bool _isSliced = false;
    bool _isRoof = false;
    std::vector<Ref<UpgradeVisualComponent>> _upgradeVisualComponents;
    std::shared_ptr<KeyObjectUpgradeModel> _currentUpgradeModel;
    Ref<Building> _construction;
    Ref<UpgradeVisualComponent> _currentUpgradeVisual;
    Elements<UpgradeVisualModel> _upgradeVisualModels;
    std::vector<Ref<BaseLightComponent>> _baseLightComponents;
};

/// A stage drawn from sprites alone.
class StaticUpgradeObject final : public UpgradeObject {};

} // namespace game
