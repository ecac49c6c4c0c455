#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

class Character;

/// Turns a character's head, and the hair on it, towards an angle over whatever the clip does: it blends in, holds
/// for a while and blends back out. A new turn, or a reset, ends the one under way.
class IKHelper final : public Component {
public:
    static void Describe(Fields<IKHelper>& fields);

    /// Clamped to 60 degrees either way.
    static constexpr float MaxDegrees = 60;

    /// Turns the head to `degrees` (positive to the figure's left), holds it for `duration` seconds and turns it back.
    void SetHeadRotation(float degrees, float duration);
    /// The clip's head at once.
    void ResetHeadRotation();
    /// The head's turn now.
    float HeadRotation() const { return _current; }
    bool IsActive() const { return _active; }

private:
    Routine RotateHead(float target, float duration);
    Routine Blend(float from, float to);
    void Apply(float degrees);

    std::string _headJoint = "head";
    /// Seconds of a blend.
    float _blendSeconds = 0.6f;
    float _current = 0;
    bool _active = false;
};

/// A copy of a character's figure for the tutorial to frame in its own view. It looks the way its character looks and
/// plays what it plays, wherever the tutorial puts it.
class SkinnedMeshHelper final : public Component {
public:
    /// Makes the copy's figure from the character's, standing where it stands.
    void Copy(Character& character);

    /// What the copy draws, in the world.
    Rect Bounds() const;
    Vec3 CenterPoint() const;

private:
    void LateUpdate() override;

    Ref<Character> _character;
};

} // namespace game
