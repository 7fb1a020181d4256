#include "world/effects/UIPoolParticle.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/scene/Template.h"

void UIPoolParticle::Describe(Schema<UIPoolParticle>& schema) {
    schema.Required("prefab", &UIPoolParticle::prefab);
}

void UIPoolParticle::Pop(Vec2 screenPoint) {
    CanvasParticles* particles = nullptr;
    while (!particles && !idle.empty()) {
        particles = idle.back().Get();
        idle.pop_back();
    }
    if (!particles) {
        Object& copy = prefab->Instantiate(&Owner());
        copy.SetActive(false);
        particles = &copy.Require<CanvasParticles>();
        particles->playOnEnable = false;
        particles->OnStopped.Subscribe(this, [this, particles] { Return(*particles); });
    }
    Object& object = particles->Owner();
    object.SetPosition(screenPoint);
    object.SetActive(true);
    particles->Play();
}

void UIPoolParticle::Return(CanvasParticles& particles) {
    particles.Owner().SetActive(false);
    idle.emplace_back(&particles);
}
