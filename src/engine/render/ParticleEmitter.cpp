/*
 * Simulates particles and adds them to a draw list as quads. Attach seeds the random stream and
 * registers the emitter, and AdvanceAll then steps those that are playing: Move ages and moves the
 * living particles, Emit decides how many are due, and Spawn creates them. In world space a
 * particle's position and velocity are fixed to the world at birth; otherwise they stay in the
 * object's space and follow it. DrawParticles and ParticleBounds only read the result.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/assets/ContentReader.h"
#include "engine/base/Guard.h"
#include "engine/base/LiveList.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace {

LiveList<ParticleEmitter> attached;
// Each emitter gets a stream of its own, and the same one in every run.
std::uint64_t lastSeed = 0;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float AngleOf(Vec2 vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

// The keys are spread evenly over a life from 0 to 1.
float Sample(const std::vector<float>& keys, float life) {
    // Without keys the factor is 1, which leaves scale and alpha as they are.
    if (keys.empty()) return 1;
    const float place = Clamp01(life) * (keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // With keys {0, 1, 0} and life 0.25 the place is 0.5, halfway between the first two, giving
    // 0.5. At life 1 the place is the last key itself, and the min keeps the next index inside the
    // list.
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - before);
}

template <class T>
T PickFrom(const std::vector<T>& list, RandomStream& random) {
    // An empty list gives the default and takes no number from the stream.
    return list.empty() ? T{} : list[random.Range(0, static_cast<int>(list.size()))];
}

}  // namespace

void Spread::Read(const Data& data, ContentReader& reader) {
    if (data.Is(Data::Kind::List) && data.items.size() == 2) {
        reader.Read(least, data.items[0]);
        reader.Read(most, data.items[1]);
        if (most < least) reader.Error(data, "the least comes first");
    } else {
        reader.Read(least, data);
        // A single number makes both ends equal.
        most = least;
    }
}

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    schema.Required("sprites", &ParticleEmitter::sprites);
    schema.Field("playOnEnable", &ParticleEmitter::playOnEnable);
    schema.Field("loop", &ParticleEmitter::loop);
    schema.Field("unscaledTime", &ParticleEmitter::unscaledTime);
    schema.Field("worldSpace", &ParticleEmitter::worldSpace);
    schema.Field("alignToMotion", &ParticleEmitter::alignToMotion);
    schema.Field("duration", &ParticleEmitter::duration);
    schema.Field("delay", &ParticleEmitter::delay);
    schema.Field("burst", &ParticleEmitter::burst);
    schema.Field("rate", &ParticleEmitter::rate);
    schema.Field("maxParticles", &ParticleEmitter::maxParticles);
    schema.Field("radius", &ParticleEmitter::radius);
    schema.Field("box", &ParticleEmitter::box);
    schema.Field("outward", &ParticleEmitter::outward);
    schema.Field("direction", &ParticleEmitter::direction);
    schema.Field("speed", &ParticleEmitter::speed);
    schema.Field("lifetime", &ParticleEmitter::lifetime);
    schema.Field("scale", &ParticleEmitter::scale);
    schema.Field("rotation", &ParticleEmitter::rotation);
    schema.Field("spin", &ParticleEmitter::spin);
    schema.Field("gravity", &ParticleEmitter::gravity);
    schema.Field("drag", &ParticleEmitter::drag);
    schema.Field("colors", &ParticleEmitter::colors);
    schema.Field("scaleOverLife", &ParticleEmitter::scaleOverLife);
    schema.Field("alphaOverLife", &ParticleEmitter::alphaOverLife);
    schema.Field("onStopped", &ParticleEmitter::OnStopped);
}

void ParticleEmitter::Play() {
    playing = emitting = burstDue = true;
    // The delay is the time the clock spends below zero: with a delay of 0.5 it starts at -0.5,
    // and Emit does nothing until it reaches 0. Particles still alive are kept, unlike in Restart.
    clock = -delay;
    owed = 0;
}

void ParticleEmitter::Restart() {
    Clear();
    Play();
}

void ParticleEmitter::Attach(const Object& object) {
    attachedTo = &object;
    // The seed counts attachments, so a run repeats only if emitters attach in the same order.
    random = RandomStream(++lastSeed);
    attached.Add(this);
    if (playOnEnable) Play();
}

void ParticleEmitter::Detach() {
    attached.Remove(this);
    Clear();
    playing = emitting = false;
}

void ParticleEmitter::AdvanceAll() {
    attached.ForEach([](ParticleEmitter& emitter) {
        if (emitter.playing) emitter.Advance(emitter.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    });
}

void ParticleEmitter::Advance(float seconds) {
    // Moving comes first, so that particles born in this step are drawn at age 0 where they were
    // spawned.
    Move(seconds);
    if (emitting) Emit(seconds);
    if (emitting || !particles.empty()) return;
    // Cleared before the event is raised, so that a handler may call Play again without being
    // undone.
    playing = false;
    Guard([this] { OnStopped.Raise(); }, [this] { return attachedTo->Path(); });
}

void ParticleEmitter::Move(float seconds) {
    if (particles.empty()) return;
    // World velocities are in world units, so gravity grows with the object's scale but does not
    // turn with it. In local space the object's transform does both when drawing.
    const Vec2 pull = gravity * seconds * (worldSpace ? Affine(attachedTo->WorldMatrix()).Scale() : Vec2(1));
    // The exponential makes the slowing independent of the step length: two half steps slow as
    // much as one whole.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Emit(float seconds) {
    clock += seconds;
    if (clock < 0) return;
    if (std::exchange(burstDue, false)) Spawn(burst);
    owed += rate * seconds;
    // The fraction is carried over: at a rate of 10 and steps of 0.016 each step earns 0.16, so
    // the seventh reaches 1.12, spawns one and keeps 0.12. Particles that Spawn refuses for lack
    // of room are not owed again.
    const int earned = static_cast<int>(owed);
    owed -= earned;
    Spawn(earned);

    if (clock < duration) return;
    // The overrun counts towards the next round: with a duration of 2, a clock of 2.1 goes on from
    // 0.1. The delay is not repeated, but the burst is.
    clock = std::max(clock - duration, 0.0f);
    emitting = burstDue = loop;
}

void ParticleEmitter::Spawn(int count) {
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    if (count <= 0) return;
    const Affine space = worldSpace ? Affine(attachedTo->WorldMatrix()) : Affine();
    for (int i = 0; i < count; ++i) {
        // Half either way, so `box` is the full size: (4, 2) reaches 2 to each side and 1 up and
        // down.
        const Vec2 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const Vec2 offset = random.InsideUnitCircle() * radius + inBox * box;
        // An offset of zero has no angle, so it falls back to `direction`.
        const Vec2 heading = Heading(outward && offset != Vec2() ? AngleOf(offset) : Pick(direction));
        // Braced initialisers run in order, so adding or moving a pick changes the random numbers
        // that follow.
        particles.push_back({.position = space(offset),
                             .velocity = space.Direction(heading * Pick(speed)),
                             .age = 0,
                             .lifetime = Pick(lifetime),
                             .scale = Pick(scale) * space.Scale().x,
                             .angle = Pick(rotation),
                             .spin = Pick(spin),
                             .color = PickFrom(colors, random),
                             .sprite = PickFrom(sprites, random)});
    }
}

float ParticleEmitter::PeakScale() const {
    // Sample only blends between neighbouring keys, so it never exceeds the largest.
    return scaleOverLife.empty() ? 1 : std::ranges::max(scaleOverLife);
}

void ParticleEmitter::DrawParticles(DrawList& list, const Paint& paint, float unit) const {
    if (particles.empty()) return;
    const Affine placement(attachedTo->WorldMatrix());
    const Affine space = worldSpace ? Affine() : placement;
    // Rasterised once, as large as a particle gets.
    const float largest = scale.most * PeakScale() * unit;
    for (const Particle& particle : particles) {
        // A particle with no lifetime still exists until the next Move, and would divide by zero
        // below.
        if (!particle.sprite || particle.lifetime <= 0) continue;
        const float life = particle.age / particle.lifetime;
        const float angle = particle.angle + (alignToMotion ? AngleOf(particle.velocity) : 0);
        // The picture's x axis, with its size as length; the y axis below is the same vector
        // turned by 90 degrees, so (0, 2) gives (-2, 0).
        const Vec2 right = Heading(angle) * (particle.scale * Sample(scaleOverLife, life) * unit);
        Paint own = paint;
        own.color = paint.color * particle.color.WithAlpha(particle.color.a * Sample(alphaOverLife, life));
        // The placement is passed even in world space, because `largest` leaves out the object's
        // scale.
        list.AddRect(list.RegionOf(*particle.sprite, placement, particle.sprite->Size() * largest),
                     space * Affine(right, {-right.y, right.x}, particle.position), particle.sprite->Bounds(), own);
    }
}

Rect ParticleEmitter::ParticleBounds(float unit) const {
    if (particles.empty()) return {};
    const float peak = PeakScale() * unit;
    Rect bounds{particles[0].position, particles[0].position};
    for (const Particle& particle : particles) {
        if (!particle.sprite) continue;
        const Rect& picture = particle.sprite->Bounds();
        // The distance from the pivot to the farthest corner the picture could have, so the box
        // holds at any angle and age. A picture from (-1, -1) to (1, 2) gives the length of (1,
        // 2), about 2.24.
        const float reach = glm::length(glm::max(-picture.min, picture.max)) * particle.scale * peak;
        bounds = bounds.Union(Rect::Around(particle.position, Vec2(2 * reach)));
    }
    return bounds;
}
