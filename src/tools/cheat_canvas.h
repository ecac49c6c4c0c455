#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <filesystem>

namespace game {

/// The canvas of a test build, over all the rest. Its presence is what makes a test build: it says so when it wakes,
/// before the game's controllers are made, and they choose mock adverts and the test proxy for statistics from that.
class CheatCanvasController final : public Component {
public:
    static void Describe(Fields<CheatCanvasController>& fields);

private:
    void OnCreated() override;

    /// Says that this is a play-test build.
    Ref<Node> _playTestVersionTextField;
};

/// The small button that opens the cheat window, made on the first press and only shown after that. While Control and W
/// are held, it saves a screenshot each frame into "screenshots" in the data folder, numbered on from the highest
/// there.
class CheatButton final : public Component {
public:
    static std::filesystem::path ScreenshotFolder();

private:
    void OnCreated() override;
    void Update() override;
    void CheatOn();
    void SaveScreenshot();

    Ref<Node> _cheatWindow;
    int _screenCount = 0;
};

} // namespace game
