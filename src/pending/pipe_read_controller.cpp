/*
 * Registers the component and gives it a completion routine that sends nothing.
 */
#include "tools/pipe_read_controller.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(PipeReadController);

Routine PipeReadController::SendComplete()
{
    co_return;
}

} // namespace game
