/*
 * Simulates and draws the particles of an effect, with one swarm for each emitter, matched by
 * index. Each LateUpdate advances the clock, moves the living particles, adds those born in this
 * frame, drops the dead and measures the bounds for culling. Positions are kept in the space of
 * the node, or of the birthplace for emitters that leave their particles behind. Particles point
 * to sprites and colours held by the emitter table, which must outlive them.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far a particle is taken to reach when it is culled, in its sizes. It allows for growing and stretching.
constexpr float ReachInSizes = 2;

float Pick(Spread spread)
{
    // A fixed value uses up no random number.
    return spread.min == spread.max ? spread.min : Chance().Range(spread.min, spread.max);
}

Vec2 Turned(Vec2 vector, float degrees)
{
    return Affine::Placing({}, degrees).Direction(vector);
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields)
{
    fields.Include<Renderer>();
    fields.Required("emitters", &ParticleSystem::_table);
    fields.Add("playOnEnable", &ParticleSystem::_playOnEnable);
}

void ParticleSystem::OnEnabled()
{
    if (_playOnEnable)
        Play();
}

void ParticleSystem::OnDisabled()
{
    Stop();
    Clear();
}

void ParticleSystem::Play()
{
    // Particles of an earlier run live on: only the burst flag, the stream count and the clock
    // start afresh. The empty clock tells LateUpdate to note the origin anew.
    _swarms.resize(_table.emitters->size());
    for (Swarm& swarm : _swarms) {
        swarm.hasBurst = false;
        swarm.streamed = 0;
    }
    _emitting = true;
    _time.reset();
}

void ParticleSystem::Clear()
{
    for (Swarm& swarm : _swarms)
        swarm.particles.clear();
}

std::size_t ParticleSystem::ParticleCount() const
{
    std::size_t count = 0;
    for (const Swarm& swarm : _swarms)
        count += swarm.particles.size();
    return count;
}

float ParticleSystem::Duration() const
{
    float duration = 0;
    // The longest life is added to the last birth, so this is an upper bound, and infinite as soon
    // as one emitter is endless.
    for (const Emitter& emitter : *_table.emitters)
        duration = std::max(duration, emitter.LastBirth() + emitter.life.max);
    return duration;
}

void ParticleSystem::LateUpdate()
{
    if (!IsPlaying())
        return;

    // The node is usually placed after `Play`, so where it starts from is noted only now.
    const Vec2 origin = GetNode().LocalToWorld().origin;
    if (!_time)
        _lastOrigin = origin;
    const float seconds = DeltaTime();
    _time = _time.value_or(0) + seconds;

    bool moreToCome = false;
    for (std::size_t i = 0; i < _swarms.size(); ++i) {
        const Emitter& emitter = (*_table.emitters)[i];
        // The old ones move before new ones are added, because Bear already moves a newborn up to
        // the present. The other way round it would age twice in its first frame.
        for (Particle& particle : _swarms[i].particles)
            Move(emitter, particle, seconds);
        if (_emitting)
            Emit(emitter, _swarms[i], seconds);
        std::erase_if(_swarms[i].particles, [](const Particle& particle) { return particle.age >= particle.life; });
        // Checked after Emit: once the clock has reached the last birth, this very frame has made
        // all births that were due.
        moreToCome = moreToCome || *_time < emitter.LastBirth();
    }
    _emitting = _emitting && moreToCome;
    // Kept until now because Bear needs the origin of the frame before.
    _lastOrigin = origin;
    Measure();
}

void ParticleSystem::Emit(const Emitter& emitter, Swarm& swarm, float frameSeconds)
{
    if (*_time < emitter.delay)
        return;

    // Each particle of a burst has a slice of the angle to itself: left to chance alone they would clump.
    if (!std::exchange(swarm.hasBurst, true))
        for (int i = 0; i < emitter.burst; ++i)
            Bear(emitter, swarm, 0, (float(i) + Chance().Value()) / float(emitter.burst), frameSeconds);

    // Births are counted from the end of the delay, and the n-th falls at n / rate. With a rate of
    // 10 and 0.25 s gone, numbers 0, 1 and 2 are born, at 0, 0.1 and 0.2 s. A rate of 0 never
    // enters the loop, so nothing is divided by it.
    const double streamSeconds = std::min<double>(*_time, emitter.LastBirth()) - emitter.delay;
    for (; swarm.streamed < streamSeconds * emitter.rate; ++swarm.streamed)
        Bear(emitter, swarm, double(swarm.streamed) / emitter.rate, Chance().Value(), frameSeconds);
}

/// A particle is born at its own moment within the frame, so that a stream is even at any frame rate.
void ParticleSystem::Bear(const Emitter& emitter, Swarm& swarm, double birthTime, float angleShare, float frameSeconds)
{
    // The age is the time since birth at the end of this frame, held within the frame against
    // rounding.
    const float age = std::clamp(float(*_time - emitter.delay - birthTime), 0.f, frameSeconds);
    // The origin goes back along the node's path by the newborn's age: at 0.005 s in a frame of
    // 0.02 s, a quarter of the way to the last origin. An age of 0 skips this, which also avoids
    // dividing by a frame of no length.
    Affine birthplace = GetNode().LocalToWorld();
    if (age > 0)
        birthplace.origin = Lerp(birthplace.origin, _lastOrigin, age / frameSeconds);

    // Down is down however the effect is turned.
    const Vec2 gravity = Turned({0, -emitter.gravity}, -GetNode().WorldAngle());
    const Vec2 direction = Turned({1, 0}, Lerp(emitter.angle.min, emitter.angle.max, angleShare));
    // The source wanders with the time of birth: a travel of 100 puts a particle born at 0.5 s 50
    // further on.
    const Vec2 source = emitter.at + emitter.travel * float(birthTime);

    // Copies are spread evenly around the node's origin, three of them at 0, 120 and 240 degrees,
    // but each draws its own random values.
    for (int copy = 0; copy < emitter.copies; ++copy) {
        const float copyDegrees = 360.f * float(copy) / float(emitter.copies);
        const Vec2 scatter = emitter.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const Sprite& sprite = *Chance().Pick(emitter.sprites);
        // Position and velocity turn with the copy while gravity does not, so all copies fall the
        // same way. Size is a width: 50 on a sprite 200 wide gives a scale of 0.25. An aligned
        // particle leaves the copy's angle out, since its velocity already holds it and Draw would
        // add it twice.
        swarm.particles.push_back({
            .position = Turned(source + scatter + direction * Pick(emitter.radius), copyDegrees),
            .velocity = Turned(emitter.velocity + direction * Pick(emitter.speed), copyDegrees),
            .gravity = gravity,
            .life = Pick(emitter.life),
            .scale = Pick(emitter.size) / sprite.Size().x,
            .degrees = Pick(emitter.turn) + (emitter.align ? 0 : copyDegrees),
            .spin = Pick(emitter.spin),
            .sprite = &sprite,
            .color = emitter.colors.empty() ? nullptr : &Chance().Pick(emitter.colors),
            .birthplace = birthplace,
        });
        Move(emitter, swarm.particles.back(), age);
    }
}

void ParticleSystem::Move(const Emitter& emitter, Particle& particle, float seconds)
{
    const Vec2 before = particle.velocity;
    // Dividing by the drag term, rather than subtracting from the velocity, slows a particle
    // without ever reversing it, however long the frame: a drag of 2 over 0.1 s divides by 1.2.
    particle.velocity = (before + particle.gravity * seconds) / (1 + emitter.drag * seconds);
    // The mean of old and new velocity makes a fall without drag the same at any frame rate. From
    // rest, a gravity of -100 over 0.1 s gives a velocity of -10 and a step of -0.5.
    particle.position += (before + particle.velocity) * (seconds / 2);
    if (emitter.orbit != 0) {
        // Velocity turns along with position, or the particle would drift off its orbit.
        const Affine turn = Affine::Placing({}, emitter.orbit * seconds);
        particle.position = turn.Direction(particle.position);
        particle.velocity = turn.Direction(particle.velocity);
    }
    particle.degrees += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::Measure()
{
    const Affine& here = GetNode().LocalToWorld();
    const float worldScale = std::max(glm::length(here.x), glm::length(here.y));
    // The bounds start as the node's own point, so they are valid without any particle. They are
    // in world space because particles left behind do not follow the node.
    _worldBounds = {here.origin, here.origin};
    for (std::size_t i = 0; i < _swarms.size(); ++i) {
        const Emitter& emitter = (*_table.emitters)[i];
        // A largest size of 100 at world scale 1 reaches 200 to every side.
        const Vec2 reach(emitter.size.max * ReachInSizes * worldScale);
        for (const Particle& particle : _swarms[i].particles) {
            const Vec2 point = (emitter.leftBehind ? particle.birthplace : here).Point(particle.position);
            _worldBounds = _worldBounds.Joined({point - reach, point + reach});
        }
    }
}

Rect ParticleSystem::LocalBounds() const
{
    return GetNode().LocalToWorld().Inverse().Bounds(_worldBounds);
}

void ParticleSystem::Draw(Painter& painter)
{
    // Taken before the loop, which replaces the painter's transform for each particle.
    const Affine here = painter.Transform();
    for (std::size_t i = 0; i < _swarms.size(); ++i) {
        const Emitter& emitter = (*_table.emitters)[i];
        painter.SetGlow(emitter.glow);
        for (const Particle& particle : _swarms[i].particles) {
            // Runs from 0 to just under 1, as LateUpdate drops a particle once its age reaches its
            // life.
            const float t = particle.age / particle.life;
            // The renderer's alpha is set to 1 here because it is multiplied in below for every
            // particle, and would otherwise count twice.
            Color color = particle.color ? *particle.color : GetColor().WithAlpha(1);
            if (emitter.endColor)
                color = Lerp(color, *emitter.endColor, t);
            color.a *= emitter.alpha.At(t) * GetColor().a;

            float degrees = particle.degrees;
            // A velocity straight up adds 90 degrees. As stretch acts on the sprite's own x axis,
            // it then lengthens the particle along its flight.
            if (emitter.align)
                degrees += glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
            const Vec2 scale = Vec2(emitter.stretch.At(t), 1) * (particle.scale * emitter.scale.At(t));
            painter.SetTransform(emitter.leftBehind ? particle.birthplace : here);
            painter.DrawSprite(*particle.sprite, Affine::Placing(particle.position, degrees, scale), color);
        }
    }
}

} // namespace engine
