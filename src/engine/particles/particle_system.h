#pragma once

#include "engine/particles/emitter.h"
#include "engine/render/renderer.h"

#include <vector>

namespace engine {

/// Runs and draws a table of emitters, on the board or in the interface. Unless its template says otherwise it starts
/// afresh whenever it is enabled, so an effect is shown by activating its node.
///
/// Its colour is that of the particles whose emitter names none, and its alpha fades them all.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts the emitters from their beginning. The particles that are under way go on.
    void Play();

    /// Ends the births. The particles that are under way go on.
    void Stop() { _emitting = false; }
    void Clear();

    /// Whether particles are alive or still to come.
    bool IsPlaying() const { return _emitting || ParticleCount() > 0; }
    std::size_t ParticleCount() const;

    /// From the start to the death of the last particle; infinite if an emitter is endless.
    float Duration() const;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 gravity;
        float age;
        float life;
        float scale;
        float degrees;
        float spin;
        const Sprite* sprite;
        const Color* color;
        /// Where the node was at its birth.
        Affine birthplace;
    };

    /// The particles of one emitter.
    struct Swarm {
        std::vector<Particle> particles;
        bool hasBurst = false;
        int streamed = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

    void Emit(const Emitter& emitter, Swarm& swarm, float frameSeconds);
    void Bear(const Emitter& emitter, Swarm& swarm, double birthTime, float angleShare, float frameSeconds);
    static void Move(const Emitter& emitter, Particle& particle, float seconds);
    void Measure();

    EmitterTable _table;
    bool _playOnEnable = true;

    std::vector<Swarm> _swarms;
    bool _emitting = false;
    /// Since `Play`; none until the first step after it.
    std::optional<double> _time;
    Vec2 _lastOrigin{0};
    Rect _worldBounds;
};

} // namespace engine
