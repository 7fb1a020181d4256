/*
 * Keeps a list of the enabled effects and draws each as one rectangle over the whole target, with
 * its own colour and material. They are drawn in the order they were enabled, so switching one off
 * and on moves it to the end.
 */
#include "engine/render/ScreenEffect.h"

#include "engine/assets/Schema.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace {

std::vector<const ScreenEffect*> enabledEffects;

}  // namespace

void ScreenEffect::Describe(Schema<ScreenEffect>& schema) {
    schema.Required("material", &ScreenEffect::material);
    schema.Field("color", &ScreenEffect::color);
}

void ScreenEffect::DrawAll(DrawList& list) {
    for (const ScreenEffect* effect : enabledEffects) {
        list.AddRect(Atlas::White(), {}, {{}, list.TargetSize()},
                     {.color = effect->color, .material = effect->material});
    }
}

void ScreenEffect::OnEnable() {
    enabledEffects.push_back(this);
}

void ScreenEffect::OnDisable() {
    std::erase(enabledEffects, this);
}
