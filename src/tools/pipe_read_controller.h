#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// The link to the desktop design tool.
class PipeReadController final : public Component {
public:
    /// Tells the tool, if one is connected, that start-up is over.
    Routine SendComplete();

    /// A command's code and text, on the main thread.
    Signal<int, const std::string&> CommandReceived;
};

} // namespace game
