#pragma once

#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

#include <array>
#include <memory>
#include <vector>

namespace game {

class Building;
class MapController;
struct UpgradeVisualModel;

/// One look of a building in the choose-object window: its icon, and while selected its description.
class ChooseObjectPresenter final : public BaseUIController {
public:
    static void Describe(Fields<ChooseObjectPresenter>& fields);

    /// Shows a look; a tap calls `onClick` with `index`.
    void Init(int index, std::function<void(int)> onClick, const UpgradeVisualModel& visualModel);
    void SetSelected(bool value);
    /// As though the player had tapped it.
    void ForceClick();

    const std::string& Id() const { return _id; }
    int Index() const { return _index; }

private:
    Ref<Button> _chooseObjcetButton;
    Ref<Image> _objectImage;
    std::vector<Ref<Node>> _selectionImages;
    Ref<Node> _descriptionBubble;
    Ref<Label> _description;
    std::string _id;
    int _index = 0;
};

/// What the choose-object window is opened with: the building, and whether the player may cancel.
struct ChooseObjectParams {
    std::string id;
    bool needCloseButton = false;
};

/// The window `ChooseObject`: the unlocked looks of a building's present stage. A tap previews a look on the building;
/// Done keeps it, Cancel (or closing the window any other way) puts the old one back. Opened by a scenario there is
/// no cancel.
class ChooseObjectWindowController final : public BaseUIControllerWith<ChooseObjectParams>,
                                           public ITutorialWindowTarget {
public:
    static void Describe(Fields<ChooseObjectWindowController>& fields);

    Task<> Hide() override;
    Node* GetTutorialElement(std::string_view element) override;

    /// The share of the screen's height, from its bottom, that the window's parts reach up to as laid out, whatever
    /// their opening does to their scale.
    float CoveredShare() const;

private:
    void HandleArguments(ChooseObjectParams argument) override;
    Task<> EnableBubbleText(int index);
    Task<> Done();
    void Cancel();
    void SendDecorEvent(std::string_view action) const;
    void Select(ChooseObjectPresenter& presenter);

    Ref<Node> _cancleButtonPanel;
    Ref<Button> _cancleButton;
    Ref<Button> _doneButton;
    std::vector<Ref<ChooseObjectPresenter>> _chooseObjectPresenters;
    Ref<ChooseObjectPresenter> _currentPresenter;
    Ref<Building> _construction;
    std::string _buildType;
    bool _fromScenario = false;
    /// Set once Done or Cancel has ended the edit, so that hiding does not end it again.
    bool _answered = false;
};

} // namespace game
