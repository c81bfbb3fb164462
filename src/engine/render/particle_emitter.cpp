/*
 * Moves a set of short-lived particles and turns each into one upright textured quad. Play and
 * Simulate both add particles through Emit, which holds the count to the capacity; Simulate also
 * ages, moves and removes them, and Draw only reads them. Simulate moves the living before it
 * emits, so a particle it adds first moves in the next step.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"

namespace engine {

void ParticleEmitter::OnRendererAwake() {
    // Seeded from the creation order: effects look the same run after run, and drawing them
    // never consumes the game's own random numbers.
    rng_ = 0x9E3779B9u ^ static_cast<uint32_t>(Serial() * 2654435761u);
    // Zero is the one state xorshift cannot leave: Random01 would return 0 for good.
    if (rng_ == 0) rng_ = 1;
    Reserve();
    Scene()->Register(*this);
    if (settings_.playOnAwake) Play();
}

void ParticleEmitter::OnRendererDestroy() {
    if (Scene()) Scene()->Unregister(*this);
}

// Grows the storage but never shrinks it, so lowering the capacity limits later emission and
// leaves the living alone. A negative capacity counts as zero.
void ParticleEmitter::Reserve() {
    const size_t capacity = static_cast<size_t>(std::max(settings_.capacity, 0));
    if (particles_.capacity() >= capacity) return;
    UsePool(particles_, engine().Memory());
    particles_.reserve(capacity);
}

float ParticleEmitter::Random01() {
    // xorshift32: tiny, fast, and good enough for sparks.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below
    // 1. All 32 bits could round up to 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEmitter::Play() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(settings_.burstCount);
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Emit(int n) {
    Reserve();
    const size_t capacity = static_cast<size_t>(std::max(settings_.capacity, 0));
    // With capacity 256 and 250 alive, a request for 20 yields 6. The inner min keeps the unsigned
    // subtraction from wrapping when the capacity was lowered below the live count.
    n = std::min<int>(n, static_cast<int>(capacity - std::min(capacity, particles_.size())));
    if (n <= 0) return;
    const bool world = settings_.space == SimulationSpace::World;
    Vec2 origin = world ? transform().Position().xy() : Vec2{};
    Vec2 up = world ? transform().Up() : Vec2{0, 1};
    // Born where the emitter is drawn, so a trail behind a body spaces its particles evenly.
    if (Affine2 offset; world && transform().DrawOffset(offset)) {
        origin = offset.Apply(origin);
        up = offset.ApplyVector(up);
    }
    const float half = settings_.spreadDegrees * 0.5f;
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.position = origin;
        const Vec2 dir = up.Rotated(RandomRange(-half, half));
        p.velocity = dir * RandomRange(settings_.minSpeed, settings_.maxSpeed);
        // The floor keeps Draw from dividing an age by a zero lifetime.
        p.lifetime = std::max(RandomRange(settings_.minLifetime, settings_.maxLifetime), 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    Vec2 gravity = settings_.gravity;
    // Gravity is given in world space but local particles move in the emitter's space; the inverse
    // makes them fall down the world even when the emitter is turned.
    if (settings_.space == SimulationSpace::Local) gravity = transform().LocalToWorld().Inverse().ApplyVector(gravity);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and `i` stays put so that one is stepped too. Draw
            // order therefore does not follow age.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    // The fraction is carried over: at 10 per second and steps of 0.25 s, the first owes 2.5 and
    // emits 2, the second owes 3 and emits 3.
    emitDebt_ += settings_.emissionRate * dt;
    if (emitDebt_ >= 1) {
        const float whole = std::floor(emitDebt_);
        emitDebt_ -= whole;
        Emit(static_cast<int>(whole));
    }
    cycleTime_ += dt;
    const float duration = std::max(settings_.duration, 1e-3f);
    // A long step can span several cycles: with a duration of 1, a looping effect stepped by 2.5
    // from zero bursts twice and keeps 0.5.
    while (playing_ && cycleTime_ >= duration) {
        if (!settings_.loop) {
            playing_ = false;
            break;
        }
        cycleTime_ -= duration;
        Emit(settings_.burstCount);
    }
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    TextureHandle texture;
    if (settings_.sprite) {
        texture = settings_.sprite->texture;
    } else {
        if (defaultTexture_.IsNull()) defaultTexture_ = engine().GetSubsystem<SpriteLibrary>().SoftDotSprite().texture;
        texture = defaultTexture_;
    }
    if (texture.IsNull()) return;

    const bool world = settings_.space == SimulationSpace::World;
    const Affine2& m = world ? context.WorldToScreen() : context.ObjectToScreen();
    const float ppu = context.PixelsPerUnit();
    std::vector<Vertex>& verts = context.ScratchVertices();
    std::vector<int>& indices = context.ScratchIndices();
    const size_t n = particles_.size();
    verts.resize(n * 4);
    indices.resize(n * 6);
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        const float t = Clamp01(p.age / p.lifetime);
        const Color c = Lerp(settings_.startColor, settings_.endColor, t);
        // Half the side in output pixels: a size of 0.5 at 100 pixels per unit gives 25. The
        // object's own scale does not enter, even in local space.
        const float half = Lerp(settings_.startSize, settings_.endSize, t) * 0.5f * ppu;
        const Vec2 center = m.Apply(p.position);
        Vertex* v = &verts[i * 4];
        v[0] = {{center.x - half, center.y + half}, c, {0, 1}};
        v[1] = {{center.x - half, center.y - half}, c, {0, 0}};
        v[2] = {{center.x + half, center.y - half}, c, {1, 0}};
        v[3] = {{center.x + half, center.y + half}, c, {1, 1}};
        int* ix = &indices[i * 6];
        const int b = static_cast<int>(i * 4);
        // This winding lets SDL's software renderer see each pair as an upright rectangle
        // and copy it instead of rasterising two triangles.
        ix[0] = b + 1;
        ix[1] = b + 2;
        ix[2] = b + 3;
        ix[3] = b + 3;
        ix[4] = b;
        ix[5] = b + 1;
    }
    context.Device().DrawTriangles(texture, verts.data(), static_cast<int>(verts.size()), indices.data(),
                                   static_cast<int>(indices.size()));
}

}  // namespace engine
