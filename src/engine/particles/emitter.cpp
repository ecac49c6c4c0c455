/*
 * Reads the emitters of a particle effect from JSON and checks that each can give birth to
 * particles. Describe ties the keys to the fields and registers Check to follow the reading, so
 * the particle code can rely on its conditions. An emitter table is read member by member into one
 * shared list.
 */
#include "engine/particles/emitter.h"

#include "engine/json/fields.h"
#include "engine/render/art_source.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

void Check(const Emitter& emitter)
{
    // Every birth picks a sprite and reads its size, so an empty list or a null entry cannot be
    // let through.
    if (emitter.sprites.empty() || std::ranges::count(emitter.sprites, SpritePtr()) > 0)
        throw std::invalid_argument("an emitter needs sprites");
    // A particle's age is divided by its life when it is drawn, and a turn by copies when it is
    // born.
    if (emitter.life.min <= 0 || emitter.copies < 1)
        throw std::invalid_argument("life and copies must be above 0");
    if (emitter.burst < 0 || emitter.rate < 0 || (emitter.burst == 0 && emitter.rate == 0))
        throw std::invalid_argument("an emitter needs a burst or a rate");
}

} // namespace

void JsonCodec<Spread>::Read(const JsonReader& in, Spread& spread)
{
    // One number serves as both ends, and a pair may come in either order: 5 gives 5 to 5, and [8,
    // 2] gives 2 to 8.
    const auto ends = in.IsArray() ? in.As<std::array<float, 2>>() : std::array{in.Float(), in.Float()};
    spread = {std::ranges::min(ends), std::ranges::max(ends)};
}

void Emitter::Describe(Fields<Emitter>& fields)
{
    fields.Add("delay", &Emitter::delay);
    fields.Add("burst", &Emitter::burst);
    fields.Add("rate", &Emitter::rate);
    fields.Add("seconds", &Emitter::seconds);
    fields.Add("copies", &Emitter::copies);
    fields.Add("life", &Emitter::life);
    fields.Add("at", &Emitter::at);
    fields.Add("area", &Emitter::area);
    fields.Add("travel", &Emitter::travel);
    fields.Add("radius", &Emitter::radius);
    fields.Add("angle", &Emitter::angle);
    fields.Add("speed", &Emitter::speed);
    fields.Add("velocity", &Emitter::velocity);
    fields.Add("gravity", &Emitter::gravity);
    fields.Add("drag", &Emitter::drag);
    fields.Add("orbit", &Emitter::orbit);
    fields.Add("leftBehind", &Emitter::leftBehind);
    fields.Add("sprites", &Emitter::sprites);
    fields.Add("colors", &Emitter::colors);
    fields.Add("endColor", &Emitter::endColor);
    fields.Add("size", &Emitter::size);
    fields.Add("scale", &Emitter::scale);
    fields.Add("stretch", &Emitter::stretch);
    fields.Add("alpha", &Emitter::alpha);
    fields.Add("turn", &Emitter::turn);
    fields.Add("spin", &Emitter::spin);
    fields.Add("align", &Emitter::align);
    fields.Add("glow", &Emitter::glow);
    fields.AfterRead(Check);
}

float Emitter::LastBirth() const
{
    // A burst alone is over at the delay, whatever seconds says. With a rate, a delay of 0.5 and 2
    // seconds give 2.5, and no seconds give infinity.
    return delay + (rate > 0 ? seconds.value_or(std::numeric_limits<float>::infinity()) : 0);
}

void JsonCodec<EmitterTable>::Read(const JsonReader& in, EmitterTable& table)
{
    // A new list is filled and then swapped in, so others that share the old one keep it
    // unchanged.
    auto emitters = std::make_shared<std::vector<Emitter>>();
    for (const Json::Member& member : in.Members())
        in.At(member).Read(emitters->emplace_back());
    table.emitters = std::move(emitters);
}

} // namespace engine
