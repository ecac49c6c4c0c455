#pragma once

#include "engine/scene/template.h"
#include "gamefield/rules/outputs/level_screen.h"
#include "gamefield/view/screen/board_framing.h"
#include "gamefield/view/screen/board_pointer.h"
#include "gamefield/view/screen/field_sound_player.h"
#include "gui/base_viewer_controller.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

class BackgroundComponentController;
class BoardMotion;
class DistortionPass;
class GameFieldBackgroundController;
class GameFieldLogicController;
class GameFieldTileBackgroundController;
class GameFieldTileFenceController;
class GameFieldTileRoadController;
class GameFieldTutorialController;
class GameFieldViewController;
class VFXController;

/// The level screen: the controller of `Scene::Match3`. It owns the rules, the board, the effects and the tutorial of
/// the level being played, feeds the pointer to the rules, and leads from the level's end to its windows.
class GameFieldComponentController final : public BaseViewerController, public ILevelScreen {
public:
    GameFieldComponentController();
    ~GameFieldComponentController() override;
    static void Describe(Fields<GameFieldComponentController>& fields);

    /// The level screen that is shown; null in any other scene.
    static GameFieldComponentController* Find();
    /// The same, where no other scene can be shown.
    static GameFieldComponentController& Current();

    Task<> Show() override;
    Task<> Hide() override;
    /// Stops the level and hides the board. The background stays, and `Restart` can follow.
    void Destroy();
    /// The same, after the chips have vanished in a wave.
    void DestroyWithAnimation();
    /// Plays the current level again in place.
    void Restart();

    // For the level's windows.
    void ContinueAfterStartGoalsWindow();
    /// Plays on with the moves that were bought.
    void ContinueGame();
    /// Starts the bonus turn.
    void ContinueMagicTime();
    /// Ends the bonus turn where it is, and opens the window that pays for it.
    void ShowNextWindow();
    /// Books a lost level: a life and the statistics. The window of a loss gets this as its argument, in a
    /// `std::function<void()>`.
    static void MovesPurchaseDecline();
    /// False while a tutorial step is current.
    bool mayQuit() const;

    // For the booster bar.
    /// Dims the board and arms the booster of `button`. False when it was not armed.
    bool ActivateBooster(GamefieldBoosterType type, Node& button, UseBoosterResult callback,
                         ActivateBoosterResult activateCallback);
    void DeActivateBooster();
    /// What the tutorial allows.
    bool CanActivateBooster(GamefieldBoosterType type) const;
    bool CanDeactivateBooster() const;
    bool HasTutorialForBooster(GamefieldBoosterType type) const;
    std::vector<int> getBoosterMaskIndices() const;

    /// The centre of a cell in world space, wherever the board is now. A cell is `CellSize` world units wide.
    Vec3 CellPosition(int index) const;
    /// The visible board and half a cell around it, in the viewport coordinates of `camera`.
    static Rect GameFieldViewportFading(const Camera& camera);

    // These exist from `Show` to `Hide`.
    GameFieldLogicController& Logic() const { return *_gameFieldLogicController; }
    GameFieldViewController& Board() const { return *_gameFieldViewController; }
    /// Null when no tutorial step is current.
    const GameFieldTutorialStepData* TutorialStep() const;

    void buildBackgrounds() override;
    void ActivateFrame() override;
    void scroll(Vec2 value, float time, float delay) override;
    void updateCell(int index, float delay) override;
    void destroyFence(int index, Direction direction, float delay) override;
    void ShowEarthQuake(float delay) override;
    void lockGUI() override;
    void unLockGUI() override;
    void AddRewardMoney(int addValue, float delay) override;
    void EndGame(LevelData::END_RESON reason, MagicTimeModeType magicTimeMode) override;
    std::vector<StartBoosterGenerateModel> GetStartBoosterChips(StartBoosterType type) const override;

    /// A field booster is being armed.
    Signal<GamefieldBoosterType> ActivateGameFieldBooster;

private:
    void Update() override;

    void FitCamera();
    void ExplainPinwheel(int index);
    void StartAttempt();
    void handler_gameFieldReady();
    Routine DestroyAfterWave();
    void Dim(bool dimmed);

    // The end of a level, in level_end.cpp.
    void Lose();
    void Win();
    Routine AddRewardMoneyAfter(int payment, float delay);
    void AddWaitingBonus();
    Task<> CompeteMagicTime();

    Template _gameComponentBackground;
    Template _vfx;
    Ref<BoardMotion> _gamefield;
    Ref<SpriteRenderer> _blackScreen;
    Ref<DistortionPass> _distortion;
    Ref<GameFieldBackgroundController> _gameFieldBackground;
    std::vector<Ref<GameFieldTileBackgroundController>> _tiledBackgrounds;
    std::vector<Ref<GameFieldTileRoadController>> _roadBackgrounds;
    std::vector<Ref<GameFieldTileFenceController>> _fenceBackgrounds;
    BoardFraming _framing;

    Ref<BackgroundComponentController> _background;
    Ref<VFXController> _vfxController;
    FieldSoundPlayer _sounds;
    std::unique_ptr<GameFieldViewController> _gameFieldViewController;
    std::unique_ptr<GameFieldLogicController> _gameFieldLogicController;
    std::unique_ptr<GameFieldTutorialController> _gameFieldTutorialController;
    BoardPointer _pointer;
    bool _boosterArmed = false;
    engine::Connection _fieldReady;
    MagicTimeModeType _lastMagicTimeMode = MagicTimeModeType::NO_MAGICTIME;
    /// The bonus coins on their way to the rewards, by payment.
    std::map<int, int> _waitingBonus;
    int _bonusPayments = 0;
};

} // namespace game
