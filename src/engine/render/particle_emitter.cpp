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
    if (rng_ == 0) rng_ = 1;
    Reserve();
    Scene()->Register(*this);
    if (settings_.playOnAwake) Play();
}

void ParticleEmitter::OnRendererDestroy() {
    if (Scene()) Scene()->Unregister(*this);
}

void ParticleEmitter::Reserve() {
    const size_t capacity = static_cast<size_t>(std::max(settings_.capacity, 0));
    if (stride_ >= capacity) return;
    PooledVector<float> grown{PoolAllocator<float>(engine().Memory())};
    grown.resize(capacity * kFields);
    for (int f = 0; f < kFields; ++f)
        std::copy_n(FieldData(static_cast<Field>(f)), count_, grown.data() + f * capacity);
    storage_ = std::move(grown);
    stride_ = capacity;
}

void ParticleEmitter::MoveLastTo(size_t i) {
    --count_;
    for (int f = 0; f < kFields; ++f) {
        float* field = FieldData(static_cast<Field>(f));
        field[i] = field[count_];
    }
}

ParticleEmitter::Particle ParticleEmitter::ParticleAt(int i) const {
    const size_t k = static_cast<size_t>(i);
    return {{FieldData(kX)[k], FieldData(kY)[k]},
            {FieldData(kVx)[k], FieldData(kVy)[k]},
            FieldData(kAge)[k],
            FieldData(kLifetime)[k]};
}

float ParticleEmitter::Random01() {
    // xorshift32: tiny, fast, and good enough for sparks.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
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
    const size_t capacity = std::min(stride_, static_cast<size_t>(std::max(settings_.capacity, 0)));
    n = std::min<int>(n, static_cast<int>(capacity - std::min(capacity, count_)));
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
    float *x = FieldData(kX), *y = FieldData(kY), *vx = FieldData(kVx), *vy = FieldData(kVy);
    float *age = FieldData(kAge), *lifetime = FieldData(kLifetime);
    for (int i = 0; i < n; ++i, ++count_) {
        const Vec2 dir = up.Rotated(RandomRange(-half, half));
        const Vec2 velocity = dir * RandomRange(settings_.minSpeed, settings_.maxSpeed);
        x[count_] = origin.x;
        y[count_] = origin.y;
        vx[count_] = velocity.x;
        vy[count_] = velocity.y;
        age[count_] = 0;
        lifetime[count_] = std::max(RandomRange(settings_.minLifetime, settings_.maxLifetime), 1e-3f);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    if (count_ > 0) {
        Vec2 gravity = settings_.gravity;
        if (settings_.space == SimulationSpace::Local)
            gravity = transform().LocalToWorld().Inverse().ApplyVector(gravity);
        float *x = FieldData(kX), *y = FieldData(kY), *vx = FieldData(kVx), *vy = FieldData(kVy);
        float* age = FieldData(kAge);
        const float* lifetime = FieldData(kLifetime);
        bool anyDead = false;
        for (size_t i = 0; i < count_; ++i) {
            age[i] += dt;
            anyDead |= age[i] >= lifetime[i];
        }
        if (gravity.x != 0 || gravity.y != 0) {
            const Vec2 pull = gravity * dt;
            for (size_t i = 0; i < count_; ++i) {
                vx[i] += pull.x;
                vy[i] += pull.y;
            }
        }
        for (size_t i = 0; i < count_; ++i) {
            x[i] += vx[i] * dt;
            y[i] += vy[i] * dt;
        }
        // The last one takes a dead one's place, and is looked at there in turn.
        if (anyDead)
            for (size_t i = 0; i < count_;) {
                if (age[i] >= lifetime[i])
                    MoveLastTo(i);
                else
                    ++i;
            }
    }
    if (!playing_) return;
    emitDebt_ += settings_.emissionRate * dt;
    if (emitDebt_ >= 1) {
        const float whole = std::floor(emitDebt_);
        emitDebt_ -= whole;
        Emit(static_cast<int>(whole));
    }
    cycleTime_ += dt;
    const float duration = std::max(settings_.duration, 1e-3f);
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
    if (count_ == 0) return;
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
    const size_t n = count_;
    verts.resize(n * 4);
    indices.resize(n * 6);
    const float *x = FieldData(kX), *y = FieldData(kY), *age = FieldData(kAge), *lifetime = FieldData(kLifetime);
    for (size_t i = 0; i < n; ++i) {
        const float t = Clamp01(age[i] / lifetime[i]);
        const Color c = Lerp(settings_.startColor, settings_.endColor, t);
        const float half = Lerp(settings_.startSize, settings_.endSize, t) * 0.5f * ppu;
        const Vec2 center = m.Apply({x[i], y[i]});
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
