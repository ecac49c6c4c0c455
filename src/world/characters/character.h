#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// Somebody who walks the world.
class Character final : public Component {
public:
    /// Makes a child that looks as the character does now. It is the caller's to destroy.
    Node& GetSkinnedMeshRenderCopy();

    /// What a path moves, and what carries the character's visible turn.
    Node& MoveObject() const;
    Node& RotationObject() const;
    bool Is2dChar() const;
    /// World units a second, over 64.
    float MovingSpeed() const;
    /// Walks `speed` times as fast; with `animSpeed` -1 a 3D character's walk follows.
    void ChangeSpeed(float speed, float animSpeed);
    void ChangeAnimationMultiply(float multiply);
    /// Ends the path it walks.
    void EndPath();
};

} // namespace game
