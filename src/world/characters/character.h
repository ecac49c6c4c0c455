#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// Somebody who walks the world.
class Character final : public Component {
public:
    /// Makes a child that looks as the character does now. It is the caller's to destroy.
    Node& GetSkinnedMeshRenderCopy();
};

} // namespace game
