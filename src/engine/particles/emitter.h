#pragma once

#include "engine/json/fields_fwd.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"

#include <optional>
#include <vector>

namespace engine {

/// A number that each particle draws for itself. In JSON, `[min, max]` or one number.
struct Spread {
    float min = 0;
    float max = 0;
};

template <>
struct JsonCodec<Spread> {
    static void Read(const JsonReader& in, Spread& spread);
};

/// One kind of particle: when it is born, how it moves and how it looks. docs/animation.md explains the keys.
struct Emitter {
    static void Describe(Fields<Emitter>& fields);

    /// When the last particle is born; never, for an endless emitter.
    float LastBirth() const;

    // Birth.
    float delay = 0;
    int burst = 0;
    float rate = 0;
    std::optional<float> seconds;
    int copies = 1;
    Spread life{1, 1};

    // Place and motion.
    Vec2 at{0};
    Vec2 area{0};
    Vec2 travel{0};
    Spread radius;
    Spread angle{0, 360};
    Spread speed;
    Vec2 velocity{0};
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    bool leftBehind = false;

    // Look.
    std::vector<SpritePtr> sprites;
    std::vector<Color> colors;
    std::optional<Color> endColor;
    Spread size{100, 100};
    Curve scale{1};
    Curve stretch{1};
    Curve alpha{1};
    Spread turn;
    Spread spin;
    bool align = false;
    float glow = 0;
};

/// The emitters of one effect, back to front. In JSON an object, so that a template that includes another can change
/// an emitter by its name. Clones share them.
struct EmitterTable {
    std::shared_ptr<const std::vector<Emitter>> emitters = std::make_shared<std::vector<Emitter>>();
};

template <>
struct JsonCodec<EmitterTable> {
    static void Read(const JsonReader& in, EmitterTable& table);
};

} // namespace engine
