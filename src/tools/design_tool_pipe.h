#pragma once

#include "core/core_application.h"
#include "core/vocabulary.h"

namespace game {

/// The design tool's link over the start scene's `PipeReadController`: what the tool sends is played once the game is
/// made (`ExecuteLinkCommand`).
class DesignToolPipe final : public Object, public DesignToolLink {
public:
    void Open(engine::Node& startScene, bool connect) override;
    void SendComplete(engine::Node& startScene) override;
};

} // namespace game
