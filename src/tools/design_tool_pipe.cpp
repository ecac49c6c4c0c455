/*
 * Connects the start scene's pipe component to the command player, and sends the completion
 * message back through the same component.
 */
#include "tools/design_tool_pipe.h"

#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "tools/link_commands.h"
#include "tools/pipe_read_controller.h"

namespace game {

void DesignToolPipe::Open(engine::Node& startScene, bool connect)
{
    auto& link = startScene.Require<PipeReadController>();
    link.CommandReceived.Connect(this, [](int code, const std::string& text) {
        // Commands that arrive before the game controller exists are dropped, not kept for later.
        if (FindService<GameController>())
            ExecuteLinkCommand(code, text);
    });
    if (connect)
        link.ConnectToTcpServer();
}

void DesignToolPipe::SendComplete(engine::Node& startScene)
{
    auto& link = startScene.Require<PipeReadController>();
    link.StartRoutine(link.SendComplete());
}

} // namespace game
