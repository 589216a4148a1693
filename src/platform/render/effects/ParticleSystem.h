#pragma once

#include <random>

#include "platform/render/Renderer.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

/// Throws puffs, sparks or confetti along its object's +Z, on game time. Once thrown they stay behind in the world.
class ParticleSystem : public Renderer {
public:
    static void Describe(Description<ParticleSystem>& d);

    bool playOnEnable = false;
    /// Particles a second while it plays.
    float rate = 10;
    /// Particles thrown at once when it starts.
    int burst = 0;
    /// Seconds after which it stops by itself; 0 never does.
    float duration = 0;
    int maxParticles = 100;
    /// Each particle draws its own from these ranges: seconds, and metres a second.
    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    /// Degrees off +Z, at most.
    float spread = 15;
    /// Metres from the origin within which particles start.
    float radius = 0;
    Vec3 acceleration{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// Degrees a second, at most, either way.
    float spin = 0;
    /// Metres across, at birth and at death.
    Vec2 size{0.3f, 1};
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    /// Optional: each particle is tinted by one of these.
    std::vector<Color> tints;
    /// Optional: without one a particle is a soft dot.
    std::shared_ptr<Texture> texture;
    /// Adds light, where otherwise it is lit by the scene.
    bool additive = false;

    void Play();
    /// Particles already thrown live on.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override { return bounds_; }
    void Submit(DrawList& list) const override;
    void OnCreate() override { random_.seed(Id()); }
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime;
        float spin;
        Color tint;
    };

    float Chance(Vec2 range);
    void Throw(Vec3 from);

    std::vector<Particle> particles_;
    Bounds bounds_;
    /// Its own, so that smoke never changes what the game draws from the application's numbers.
    std::minstd_rand random_;
    Vec3 lastPosition_;
    float played_ = 0;
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace nextstop
