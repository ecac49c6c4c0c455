#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "tools/skip_quest_controller.h"

#include <string>

namespace engine {
class InputField;
}

namespace game {

/// The cheat window of test builds. A tester edits the player's state (stars, money, lives, endless lives and
/// boosters, the highest level, the user id and with it the A/B group), shifts the server clock, routes statistics
/// through a proxy, steers the running level, skips to a quest, copies or resets the saved state, removes downloaded
/// updates and packs, and opens the editor, a mini-game and the events and meta sub-windows.
///
/// It is made once, by the cheat button, and afterwards only shown and hidden. A number field acts when its editing
/// ends; what does not read as a 32-bit number only clears it. Sums are worked out in 64 bits and kept within the
/// range that the state holds the counter in.
class CheatWindowController final : public Component {
public:
    static void Describe(Fields<CheatWindowController>& fields);

    /// The host of the tester's proxy for statistics: "no" for none, and empty until they have chosen.
    static std::string ProxyAddress();

    void CloseWindow();

private:
    using Field = Ref<engine::InputField>;

    void OnCreated() override;
    void OnNumber(const Field& field, void (CheatWindowController::*action)(int));
    void OnText(const Field& field, void (CheatWindowController::*action)(const std::string&));

    void AddStars(int stars);
    void AddHard(int hard);
    void AddLives(int lives);
    void AddEndlessLives(int minutes);
    void AddEndlessBoosters(int minutes);
    void SetMaxLevel(int level);
    void SetPack(const std::string& pack);
    void SetMoves(int moves);
    void SetProxy(const std::string& host);
    void SwitchNoProxy(bool noProxy);
    void SkipQuest(const std::string& questId);
    Task<> SetServerTimeOffset(std::string text);
    Task<> SetUserIdGroup(std::string text);
    void EndLevel(bool win);
    void GetState();
    Task<> DropState();
    void DropSoft();
    void DropExpansion();
    Task<> DownloadExpansion();
    Task<> StartMiniGame();
    void OpenEvents();

    Field _hardValue;
    Field _starsValue;
    Field _lifeValue;
    Field _userIdValue;
    Field _endlessLifeValue;
    Field _endlessBoosterValue;
    Field _levelValue;
    Field _packValue;
    Field _movesValue;
    Field _proxyValue;
    Field _questValue;
    Field _serverTimeOffset;
    Ref<Label> _serverTimeOffsetValue;
    Field _gaidValue;
    Ref<Button> _close;
    Ref<Button> _win;
    Ref<Button> _lose;
    Ref<Button> _dropState;
    Ref<Button> _getState;
    Ref<Button> _startEditor;
    Ref<Button> _dropSoft;
    Ref<Button> _dropExpansion;
    Ref<Button> _downloadExpansion;
    Ref<Button> _minigameButton;
    Ref<Toggle> _noProxy;
    Ref<Button> _eventsButton;
    Ref<Node> _eventsContainer;
    Ref<Button> _metaButton;
    Ref<Node> _metaContainer;
    SkipQuestController _skipQuestController;
};

} // namespace game
