#pragma once

#include "engine/puppet/puppet_set.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows a jointed figure of solids seen from above at the set's pitch, turned to a heading, and plays its clips with
/// a cross-fade. The heading is the y angle of its own node, degrees from the viewer's "up the screen" clockwise
/// towards the right; the figure follows it along the shorter way round. The figure is placed by its node's position
/// and z angle alone, so that a tilt of the nodes above it never squashes it.
///
/// Every solid is first drawn a little larger in the outline colour, under all the fills, so that the figure reads as
/// one body; the fills then go from back to front.
class Puppet final : public Renderer {
public:
    static void Describe(Fields<Puppet>& fields);

    void SetSet(std::shared_ptr<const PuppetSet> set);
    const PuppetSet* GetSet() const { return _set.get(); }
    /// Throws for a look that the set lacks.
    void SetLook(std::string_view look);
    const std::string& LookName() const { return _lookName; }

    /// Blends into the clip over `mixSeconds`, and answers its length; 0 when the set lacks it, and then nothing
    /// changes. A clip that does not loop holds its last pose.
    float Play(std::string_view clip, float mixSeconds);
    bool HasClip(std::string_view clip) const { return _set && _set->FindClip(clip); }
    float SecondsOf(std::string_view clip) const;
    /// Empty and 0 when none plays.
    std::string_view CurrentClip() const { return _clip ? std::string_view(_clip->name) : ""; }
    float CurrentSeconds() const { return _clip ? _clip->seconds : 0; }

    void SetTimeScale(float scale) { _timeScale = std::max(scale, 0.f); }
    float TimeScale() const { return _timeScale; }

    /// The carried item that shows, by its name in the set; empty for none. An unknown one shows nothing.
    void ShowItem(std::string_view item);
    std::string_view ShownItem() const;

    /// A turn of a joint about its own upright axis, laid over whatever the clip does, in degrees.
    void SetExtraYaw(std::string_view joint, float degrees);
    float ExtraYaw(std::string_view joint) const;

    /// The heading drawn now, from 0 up to 360.
    float Heading() const { return _heading; }
    /// Draws the node's heading at once, without turning towards it.
    void SnapHeading();

    /// Seconds in which a change of heading is mostly made.
    float turnSeconds = 0.08f;
    /// World units for one unit of the rig.
    float size = 1;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    struct JointPose {
        float yaw = 0, pitch = 0, roll = 0;
        Vec3 offset{0};
        float scale = 1, scaleY = 1;
    };

    struct Placed {
        int shape;
        const PuppetShape* solid;
        float depth;
    };

    void OnCreated() override;
    void Update() override;

    float TargetHeading() const;
    void Sample(const PuppetClip* clip, float time, std::vector<JointPose>& pose) const;
    void Pose();
    void AddSolid(const PuppetShape& shape, float grow, Color color, bool shaded);

    std::shared_ptr<const PuppetSet> _set;
    std::string _lookName;
    const PuppetLook* _look = nullptr;
    std::string _firstClip;

    const PuppetClip* _clip = nullptr;
    float _time = 0;
    float _timeScale = 1;
    float _mixSeconds = 0, _mixLeft = 0;
    std::vector<JointPose> _mixFrom, _pose;
    std::vector<float> _extraYaw;
    int _item = -1;
    float _heading = 180;

    // Where each joint stands in the view this frame, and what is drawn.
    std::vector<Vec3> _jointAt;
    std::vector<glm::mat3> _jointTurn;
    std::vector<Placed> _placed;
    Mesh _mesh;
};

} // namespace engine
