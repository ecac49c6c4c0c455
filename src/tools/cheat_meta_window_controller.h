#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace engine {
class InputField;
}

namespace game {

struct SaveConstructionEvent;
struct SaveCoordsEvent;

/// The cheat window's page for designers on the world map: it copies the camera's position and zoom, plays a
/// building's upgrade or a scenario by id, and switches a pick mode in which taps on the map put their grid
/// coordinates, or the id of the construction under them, into an overlay and on the clipboard.
class CheatMetaWindowController final : public Component {
public:
    static void Describe(Fields<CheatMetaWindowController>& fields);

    /// Hides this page, and with `full` the cheat window too.
    void CloseWindow(bool full);

private:
    enum class PickMode { None, Coords, Construction };

    void OnCreated() override;
    void OnDestroyed() override;
    void ListenToMap();
    /// A world built anew has a new map, which starts without a pick mode.
    void TellNewMapThePickMode() const;
    void CopyCameraPosition();
    void CopyZoom();
    void PlayUpgrade();
    void PlayScenario();
    void SwitchPickMode(PickMode mode);
    void SendTake(PickMode mode, bool take) const;
    void Report(const std::string& text);
    void OnSaveCoords(const SaveCoordsEvent& event);
    void OnSaveConstruction(const SaveConstructionEvent& event);

    Ref<Button> _play;
    Ref<Button> _close;
    Ref<Button> _coords;
    Ref<Button> _construction;
    Ref<Button> _animatioButton;
    Ref<Button> _cameraButton;
    Ref<Button> _zoomButton;
    Ref<engine::InputField> _upgradeValue;
    Ref<engine::InputField> _koValue;
    Ref<engine::InputField> _visualValue;
    Ref<engine::InputField> _scenarioValue;
    Ref<Node> _coordsUI;
    PickMode _pickMode = PickMode::None;
};

} // namespace game
