#pragma once

#include "engine/base/math.h"
#include "engine/tween/curve.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonReader;

template <class T>
struct JsonCodec;

/// One bone of a puppet's rig: where it sits on its parent, in the figure's own space (x right, y up, z towards the
/// figure's front).
struct PuppetJoint {
    std::string name;
    /// Negative for the figure itself. Always smaller than the joint's own index.
    int parent = -1;
    Vec3 at{0};
};

/// A solid of a puppet, fixed to a joint.
struct PuppetShape {
    enum class Kind {
        /// A sphere of `radius` about `from`.
        Ball,
        /// A rod from `from` to `to`, `radius` thick at the first end and `radiusTo` at the second.
        Capsule,
        /// A flat ellipse about `from`, facing along `normal`, `radius` across and `radiusTo` along `up`. Faces turned
        /// away from the viewer are not drawn.
        Disc,
    };

    Kind kind = Kind::Ball;
    int joint = 0;
    Vec3 from{0}, to{0};
    float radius = 1, radiusTo = 1;
    Vec3 normal{0, 0, 1}, up{0, 1, 0};
    /// An index into the set's colour slots.
    int color = 0;
    /// Drawn under the fills, so that the figure reads as one body; features of a face have none.
    bool outlined = true;
    /// Where it is sorted from, if not from its middle: a hat's brim sorts from behind the head.
    std::optional<Vec3> sortAt;
    /// Which carried item it belongs to; negative for the body itself.
    int item = -1;
};

/// What a look changes of the shared rig: its colours, its proportions and the shapes of its own.
struct PuppetLook {
    std::vector<Color> colors;
    /// Multiplies a joint's offset from its parent, by joint.
    std::vector<float> lengths;
    /// Multiplies the thickness of the body's shapes.
    float girth = 1;
    std::vector<PuppetShape> shapes;
    /// The shared shapes that this look leaves out.
    std::vector<bool> hidden;
};

/// A movement of the rig: curves of joint channels.
struct PuppetClip {
    enum class Channel { Yaw, Pitch, Roll, X, Y, Z, Scale, ScaleY };

    struct Track {
        int joint;
        Channel channel;
        Curve curve;
    };

    std::string name;
    float seconds = 0;
    std::vector<Track> tracks;
    /// The carried item that shows while it plays; negative for none.
    int item = -1;
    /// Otherwise it holds its last pose.
    bool loop = true;
};

/// A jointed figure drawn from a few solids, its looks and its clips; one rig serves all who share the set. The format
/// is in docs/animation.md.
struct PuppetSet {
    /// The set of that name in the game's content, shared by all who show it.
    static std::shared_ptr<const PuppetSet> Load(std::string_view name);

    int JointIndex(std::string_view name) const;
    int ItemIndex(std::string_view name) const;
    /// Also by another name that the set gives the clip.
    const PuppetClip* FindClip(std::string_view name) const;
    const PuppetLook* FindLook(std::string_view name) const;

    /// Degrees that the viewer looks down at the figure.
    float pitch = 30;
    float outlineWidth = 1.5f;
    Color outlineColor = Color::FromHex(0x3b2618);
    /// The shadow on the ground, across; none when 0.
    float shadowRadius = 0;
    float mixSeconds = 0.2f;

    std::vector<PuppetJoint> joints;
    std::vector<std::string> colorSlots;
    std::vector<std::string> items;
    std::vector<PuppetShape> shapes;
    std::map<std::string, PuppetLook, std::less<>> looks;
    std::map<std::string, PuppetClip, std::less<>> clips;
    std::map<std::string, std::string, std::less<>> aliases;
};

template <>
struct JsonCodec<PuppetSet> {
    static void Read(const JsonReader& in, PuppetSet& set);
};

/// A template names the set.
template <>
struct JsonCodec<std::shared_ptr<const PuppetSet>> {
    static void Read(const JsonReader& in, std::shared_ptr<const PuppetSet>& set);
};

} // namespace engine
