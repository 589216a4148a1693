/*
 * Simulates particles in world space and submits them as billboards. Play throws the burst; each
 * frame step then moves and ages the living, drops the expired, throws new ones at the set rate
 * and rebuilds the bounds. Submit only reads that state. Stop merely ends the throwing, while
 * disabling also clears what is in the air.
 */
#include "platform/render/effects/ParticleSystem.h"

#include "platform/render/draw/DrawList.h"

namespace nextstop {

void ParticleSystem::Describe(Description<ParticleSystem>& d) {
    d.Base<Renderer>()
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("duration", &ParticleSystem::duration)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("spread", &ParticleSystem::spread)
        .Field("radius", &ParticleSystem::radius)
        .Field("acceleration", &ParticleSystem::acceleration)
        .Field("drag", &ParticleSystem::drag)
        .Field("spin", &ParticleSystem::spin)
        .Field("size", &ParticleSystem::size)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("tints", &ParticleSystem::tints)
        .Field("texture", &ParticleSystem::texture)
        .Field("additive", &ParticleSystem::additive)
        .ReadOnly("isPlaying", &ParticleSystem::IsPlaying)
        .ReadOnly("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    if (std::exchange(playing_, true)) return;
    played_ = 0;
    // Without this the first trail would stretch from wherever the object last played.
    lastPosition_ = transform().Position();
    for (int i = 0; i < burst; ++i) Throw(lastPosition_);
}

float ParticleSystem::Chance(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(random_()) / float(std::minstd_rand::max()));
}

void ParticleSystem::Throw(Vec3 from) {
    // At the limit a throw is dropped, not postponed, because the caller counts it as done either
    // way.
    if (ParticleCount() >= maxParticles) return;
    const Quat around = transform().Rotation() * AngleAxis(Chance({0, 360}), kForward);
    // The square root spreads directions evenly over the cone's disc; a plain random number would
    // crowd them around the axis.
    const Vec3 direction = around * AngleAxis(spread * std::sqrt(Chance({0, 1})), kUp) * kForward;
    // The lifetime's floor keeps the division by it in Submit away from zero.
    particles_.push_back({from + around * kRight * Chance({0, radius}), direction * Chance(speed), 0,
                          std::max(Chance(lifetime), 0.01f), Chance({-spin, spin}),
                          tints.empty() ? kWhite : tints[random_() % tints.size()]});
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnAfterFrame() {
    const float delta = Clock::Delta();
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = (particle.velocity + acceleration * delta) * std::exp(-drag * delta);
        particle.position += particle.velocity * delta;
    }
    // Runs before the throwing, so that the expired make room under maxParticles.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (playing_) {
        // Spread along the way the object came, so that a fast bus leaves a trail and not clumps.
        const Vec3 position = transform().Position();
        // With a rate of 10 and a frame of 0.25 s, 2.5 are owed: one is thrown 0.6 of the way back
        // to the last position, one 0.2, and 0.5 carries over. Less than 1 is left after each
        // frame, so a zero rate or delta never reaches the division.
        for (owed_ += rate * delta; owed_ >= 1; --owed_)
            Throw(Lerp(position, lastPosition_, (owed_ - 1) / (rate * delta)));
        lastPosition_ = position;
        played_ += delta;
        if (duration > 0 && played_ >= duration) Stop();
    }

    // Rebuilt after the throwing, so that newborn particles count too. The larger of both sizes
    // covers a particle at any age.
    bounds_ = {};
    for (const Particle& particle : particles_)
        bounds_.Add(Bounds::Around(particle.position, std::max(size.x, size.y)));
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    particles_.clear();
}

void ParticleSystem::Submit(DrawList& list) const {
    const Color light = list.lighting.Average();
    // The whole system is placed in the drawing order by one point, the centre of its bounds.
    list.BeginInAir(bounds_.Center(), texture.get());
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float across = Lerp(size.x, size.y, life);
        Color color = Lerp(startColor, endColor, life) * particle.tint;
        // One that drifts into the camera would fill the screen.
        color.a *= InverseLerp(across, across * 3, glm::distance(particle.position, list.view.eye));
        // A particle 0.5 m across is gone at 0.5 m from the eye and has its full alpha at 1.5 m.
        if (color.a <= 0) continue;
        // The added second gives newborn particles differing angles at once: a spin of 90 starts
        // at 90, not 0.
        list.AddBillboard(particle.position, Vec2(across),
                          additive ? Added(ToVec3(color) * color.a) : Blended(color * light),
                          particle.spin * (particle.age + 1));
    }
}

}  // namespace nextstop
