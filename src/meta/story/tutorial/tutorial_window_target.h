#pragma once

#include "core/vocabulary.h"

#include <string_view>

namespace game {

/// A window or a HUD panel that the tutorial can point at.
class ITutorialWindowTarget {
public:
    /// The node to highlight, or null.
    virtual Node* GetTutorialElement(std::string_view elementName) = 0;

protected:
    virtual ~ITutorialWindowTarget() = default;
};

} // namespace game
