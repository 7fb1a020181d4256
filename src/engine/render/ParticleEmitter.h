#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"

class ContentReader;
class Object;
struct Data;
template <class T>
class Schema;

// A value that each particle picks for itself. Content writes one number or [least, most].
struct Spread {
    float least = 0, most = 0;

    void Read(const Data& data, ContentReader& reader);
};

// The settings and the simulation of a particle effect: a second base class for the component that shows it, in the
// world or on the canvas. Lengths are in the object's units. See docs/drawing.md for the fields.
class ParticleEmitter {
public:
    static void Describe(Schema<ParticleEmitter>& schema);

    // Starts emitting from the beginning. Particles in the air stay.
    void Play();
    // Stops emitting; the particles in the air live out their time.
    void Stop() { emitting = false; }
    // Removes the particles in the air.
    void Clear() { particles.clear(); }
    void Restart();
    // From Play until the last particle has gone.
    bool IsPlaying() const { return playing; }
    std::size_t ParticleCount() const { return particles.size(); }

    // The last particle has gone and no more will come. Not raised when the object is switched off.
    Event<> OnStopped;

    std::vector<Sprite*> sprites;
    bool playOnEnable = true;
    bool loop = false;
    bool unscaledTime = false;
    bool worldSpace = false;
    bool alignToMotion = false;
    float duration = 1;
    float delay = 0;
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;
    float radius = 0;
    Vec2 box;
    bool outward = false;
    Spread direction{0, 360};
    Spread speed;
    Spread lifetime{1, 1};
    Spread scale{1, 1};
    Spread rotation;
    Spread spin;
    Vec2 gravity;
    float drag = 0;
    std::vector<Color> colors;
    std::vector<float> scaleOverLife;
    std::vector<float> alphaOverLife;

    // For the engine: moves every attached emitter on by one frame.
    static void AdvanceAll();

protected:
    ParticleEmitter() = default;
    ~ParticleEmitter() = default;

    // The component calls these from its OnEnable and OnDisable; in between, the engine runs the simulation.
    void Attach(const Object& object);
    void Detach();
    // `unit` is the length of one sprite unit: 1 on the canvas.
    void DrawParticles(DrawList& list, const Paint& paint, float unit) const;
    // The box around the particles: in the world with `worldSpace`, else in the object's space.
    Rect ParticleBounds(float unit) const;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, scale, angle, spin;
        Color color;
        const Sprite* sprite;
    };

    void Advance(float seconds);
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    float Pick(Spread spread) { return random.Range(spread.least, spread.most); }
    float PeakScale() const;

    const Object* attachedTo = nullptr;
    std::vector<Particle> particles;
    RandomStream random;
    bool playing = false;
    bool emitting = false;
    bool burstDue = false;
    float clock = 0;
    float owed = 0;  // The fraction of a particle that the rate has earned so far.
};
