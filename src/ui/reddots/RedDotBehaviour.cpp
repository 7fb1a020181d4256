/*
 * Keeps a dot image in step with one observer chosen by its kind: starting, being enabled again
 * and changing the kind all go through Init, which hides the dot, drops the old observer's
 * subscriptions and builds a new one.
 */
#include "ui/reddots/RedDotBehaviour.h"

#include "core/scenes/Boot.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"

void RedDotBehaviour::Describe(Schema<RedDotBehaviour>& schema) {
    schema.Field("type", &RedDotBehaviour::type);
    schema.Required("image", &RedDotBehaviour::image);
}

RedDotBehaviour::~RedDotBehaviour() {
    if (observer) observer->Clear();
}

void RedDotBehaviour::OnStart() {
    Init(type);
    started = true;
}

void RedDotBehaviour::OnEnable() {
    // Before OnStart has run, enabling does nothing, so the first set-up happens once.
    if (started) Init(type);
}

void RedDotBehaviour::OnDisable() {
    if (observer) observer->Clear();
}

void RedDotBehaviour::Init(RedDotType newType) {
    type = newType;
    image->SetEnabled(false);
    if (observer) observer->Clear();
    // Set up before the boot is done, it works its state out once the boot is.
    waitingForBoot = !Boot::Done();
    observer = CreateObserver(type);
    if (observer) observer->Init(type, *image);
}

void RedDotBehaviour::Update() {
    if (waitingForBoot && Boot::Done()) Init(type);
}

bool RedDotBehaviour::IsShown() const {
    return image->IsEnabled();
}
