// A simple particle effect: bursts and a steady stream of short-lived quads that fly out in a
// cone around the object's up axis, fall with gravity and blend from start to end colour and
// size over their life. In world space they are born where the emitter is drawn (between
// physics steps, under a body); in local space they follow the emitter as drawn.
//
// Storage is fixed at `capacity` particles, allocated when the emitter wakes (or when the
// capacity is raised); emission beyond it is dropped, so a running effect never allocates.
// Particles are stepped once per frame after LateUpdate (FrameStage::PostUpdate) with the
// scaled frame time, or the unscaled one when `unscaledTime` is set. An emitter that neither
// plays nor has particles left is not stepped.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/pooled.h"

namespace engine {

enum class SimulationSpace { World, Local };

struct ParticleSettings {
    int capacity = 256;
    int burstCount = 20;     // emitted when a cycle starts
    float emissionRate = 0;  // particles per second while playing
    float duration = 1.0f;   // length of one cycle
    bool loop = false;       // start a new cycle (and burst) when one ends
    bool playOnAwake = true;
    float minLifetime = 0.5f, maxLifetime = 1.0f;
    float minSpeed = 2.0f, maxSpeed = 4.0f;  // world units per second
    float spreadDegrees = 360;               // full width of the cone around the up axis
    Vec2 gravity{0, -9.81f};                 // world units per second squared, in world space
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float startSize = 0.3f, endSize = 0.1f;  // world units
    std::optional<Sprite> sprite;            // default: the library's soft dot
    SimulationSpace space = SimulationSpace::World;
    bool unscaledTime = false;
};

class ParticleEmitter : public Renderer {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleSettings settings) : settings_(std::move(settings)) {}

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Starts a cycle now (its burst included); restarts one that is running.
    void Play();
    // No more emission; live particles finish their lives.
    void Stop();
    // Removes every live particle at once.
    void Clear() { particles_.clear(); }
    // Emits n particles now (as many as fit).
    void Emit(int n);
    bool IsPlaying() const { return playing_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int LiveCount() const { return static_cast<int>(particles_.size()); }

    // Advances the effect; called by the scene renderer once per frame.
    void Simulate(float dt);
    void Draw(DrawContext& context) override;

    struct Particle {
        Vec2 position;  // world or local, by the simulation space
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };
    const PooledVector<Particle>& Particles() const { return particles_; }

protected:
    void OnRendererAwake() override;
    void OnRendererDestroy() override;

private:
    void Reserve();
    float Random01();
    float RandomRange(float lo, float hi) { return lo + (hi - lo) * Random01(); }

    ParticleSettings settings_;
    PooledVector<Particle> particles_;  // in the engine's memory, recycled with the effect
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
    TextureHandle defaultTexture_;
    size_t emitterSlot_ = 0;  // its place in the scene renderer's emitter list, for removal in constant time
    friend class SceneRenderer;
};

}  // namespace engine
