#pragma once

#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"
#include "minigames/hidden/hidden_bottom_panel_controller.h"
#include "model/minigames/hidden_game_model.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class TweenAnimation;
} // namespace engine

namespace game {

class HiddenMapBehaviour;
class HiddenMTController;
struct HiddenMTModel;
class UpgradePartComponent;
class WorldController;
enum class AnimationVFXType;

/// The hidden-object game, played on the live world map. It freezes the camera, sends the characters away and takes
/// the map's taps for itself; a start dialogue leads in, the bottom panel lists what to find, a found thing flies into
/// its slot, and the end screen pays. The game ends once: by play, which leads to the end screen and its reward, or
/// by a confirmed skip, which pays nothing; whichever comes first. Then the finish dialogue and the way home.
class HiddenWindowController final : public BaseUIControllerWith<std::string>,
                                     public IWindowClosedCallbackReceiver,
                                     public ITutorialWindowTarget {
public:
    enum class Stage { Playing, Ending, Leaving };

    /// Seconds of plain play without a find after which the tutorial hears of a stuck player.
    static constexpr double IdleSeconds = 10;

    static void Describe(Fields<HiddenWindowController>& fields);

    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;
    Node* GetTutorialElement(std::string_view elementName) override;
    /// With "blink" in it, `param` makes the story item whose index is its last character blink, or without "active"
    /// stop blinking.
    void DoCustomAction(const std::string& param);

    /// Null for a game id that the configuration does not hold.
    const HiddenGameSettingsModel* GameSettingsModel() const { return _gameSettings ? &*_gameSettings : nullptr; }
    HiddenMapBehaviour* MapBehaviour() const { return _hiddenMapBehaviour; }
    const std::string& GameId() const { return _gameId; }
    Stage CurrentStage() const { return _stage; }
    bool IsPlaying() const { return _stage == Stage::Playing; }
    bool PanelsActive() const { return _panelsActive; }
    HiddenBottomPanelController& BottomPanel() const { return *_bottomPanelController; }
    HiddenMTController& EndScreen() const { return *_hiddenMTController; }
    Button& SkipButton() const { return *_skipButton; }

    /// Matches the parts under an accepted tap; an empty result while the panels are away.
    HiddenFoundObject MatchObject(const std::vector<UpgradePartComponent*>& upgradeParts);
    void ShowPanels(std::function<void()> callback);
    void HidePanels(std::function<void()> callback);
    /// Plays a dialogue with the panels away; an empty id is a dialogue that has ended at once.
    void ShowDialog(const std::string& dialogId);
    /// Ends play and opens the end screen, once a game.
    void ShowMT();
    /// Every story thing is found: the game may no longer be skipped.
    void AllStoryItems();
    void Raise(const std::string& eventName) { TriggerCustomEvent(eventName); }
    void ResetStupidTime() { _prevTime = 0; }
    /// The point of the window over a point of the map.
    Vec3 MapToPanel(Vec2 mapPoint) const;

private:
    void HandleArguments(std::string puzzleId) override;
    void Update() override;
    void OnDestroyed() override;

    std::vector<HiddenItemModel> ItemsOnMap() const;
    void GameStarted();
    void HandlerDialogHidden(Window window);
    void Skip();
    void EndPlay(std::function<void()> then);
    void End();
    void RestoreMap();
    void ShowCharacters();
    Task<> Leave();
    void ClickAnimation(AnimationVFXType type);
    void TrailAnimation(const HiddenFoundObject& found);
    Node& TakeTrail();
    Routine PlayPanels(bool show, std::function<void()> callback);
    HiddenMTModel GetMTModel() const;

    Ref<Button> _skipButton;
    std::vector<Ref<engine::TweenAnimation>> _animations;
    Ref<HiddenBottomPanelController> _bottomPanelController;
    Ref<HiddenMTController> _hiddenMTController;
    std::vector<Ref<Node>> _vfxs;
    Ref<Node> _trailsParent;

    std::optional<HiddenGameSettingsModel> _gameSettings;
    std::string _gameId;
    Ref<game::WorldController> _world;
    HiddenMapBehaviour* _hiddenMapBehaviour = nullptr;
    Stage _stage = Stage::Playing;
    bool _finalDialog = false;
    bool _isCompleted = false;
    bool _panelsActive = false;
    bool _charactersHidden = false;
    std::vector<HiddenItemModel> _foundItems;
    double _prevTime = 0;
    RoutineHandle _panelsRoutine;
    std::optional<Task<>> _leaving;
};

} // namespace game
