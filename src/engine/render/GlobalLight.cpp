/*
 * Keeps enabled lights in the order they were enabled; when the last is disabled, the one before
 * it counts again.
 */
#include "engine/render/GlobalLight.h"

#include "engine/assets/Schema.h"

namespace {

std::vector<const GlobalLight*> enabledLights;

}  // namespace

void GlobalLight::Describe(Schema<GlobalLight>& schema) {
    schema.Field("color", &GlobalLight::color);
    schema.Field("intensity", &GlobalLight::intensity);
}

Color GlobalLight::Current() {
    if (enabledLights.empty()) return Color::White();
    const GlobalLight& light = *enabledLights.back();
    // Alpha is 1 whatever the colour and intensity say.
    return (light.color * light.intensity).WithAlpha(1);
}

void GlobalLight::OnEnable() {
    enabledLights.push_back(this);
}

void GlobalLight::OnDisable() {
    std::erase(enabledLights, this);
}
