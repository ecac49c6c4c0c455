#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/curve.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// How one part stands in its parent.
struct PartPose {
    float x = 0, y = 0;
    float turn = 0;
    float scaleX = 1, scaleY = 1;
    float alpha = 1;
    /// An index into a skin; negative for none.
    int sprite = -1;
};

/// One movement of a figure.
struct Clip {
    enum class Channel { X, Y, Turn, Scale, ScaleX, ScaleY, Alpha, Sprite };

    struct Track {
        int part;
        Channel channel;
        Curve curve;
    };

    struct SpriteKey {
        float time;
        int part;
        int sprite;
    };

    /// Changes a rest pose into that at `time`.
    void Apply(float time, std::vector<PartPose>& pose) const;

    std::string name;
    float seconds = 0;
    std::vector<Track> tracks;
    /// Those of each part in the order of their times.
    std::vector<SpriteKey> spriteKeys;
};

/// A figure of jointed sprite parts with its skins and clips. docs/animation.md has the format.
struct ClipSet {
    struct Part {
        /// Negative for the figure itself.
        int parent = -1;
        Color color;
        bool glow = false;
    };

    using Skin = std::vector<SpritePtr>;

    /// The set of that name in the game's content, shared by all who show it.
    static std::shared_ptr<const ClipSet> Load(std::string_view name);

    /// These two throw for a name that the set lacks. The plain skin has the empty name.
    const Clip& GetClip(std::string_view name) const;
    const Skin& GetSkin(std::string_view name) const;

    /// Back to front.
    std::vector<Part> parts;
    std::vector<PartPose> restPose;
    /// The indexes of the parts, each after that of its parent.
    std::vector<int> parentsFirst;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Clip, std::less<>> clips;
    float mixSeconds = 0;
};

template <>
struct JsonCodec<ClipSet> {
    static void Read(const JsonReader& in, ClipSet& set);
};

/// A template names the set.
template <>
struct JsonCodec<std::shared_ptr<const ClipSet>> {
    static void Read(const JsonReader& in, std::shared_ptr<const ClipSet>& set);
};

} // namespace engine
