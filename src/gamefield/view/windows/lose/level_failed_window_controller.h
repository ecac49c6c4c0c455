#pragma once

#include "gamefield/view/windows/start/base_start_match3_level_window_controller.h"

namespace game {

/// The window `LevelFailed`, which stops the lost level and offers it again.
class LevelFailedWindowController final : public BaseStartMatch3LevelWindowController {
public:
    static void Describe(Fields<LevelFailedWindowController>& fields);

private:
    std::shared_ptr<LevelData> GetLevelData() override;

    Ref<Node> _youLosePanel;
};

} // namespace game
