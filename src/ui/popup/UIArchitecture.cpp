/*
 * Small helpers for canvases put together from parts: copying templates under an object, switching
 * parts off at creation, and routing button clicks to events wired in content. The authoring
 * methods fill in objects and pairs ahead of time, and the OnCreate methods act on what they find
 * there.
 */
#include "ui/popup/UIArchitecture.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Template.h"

void UIArchitecture::Describe(Schema<UIArchitecture>& schema) {
    schema.Field("objectsToCreate", &UIArchitecture::objectsToCreate);
}

void UIArchitecture::CreateArchitecture() {
    for (const Template* part : objectsToCreate) {
        // Null entries are skipped. Calling this again adds a second set of children, since
        // earlier copies are not looked for.
        if (part) part->Instantiate(&Owner()).SetName(part->Root().Name());
    }
}

void UICanvasAwakeDisableBehaviour::Describe(Schema<UICanvasAwakeDisableBehaviour>& schema) {
    schema.Field("objectsToDisable", &UICanvasAwakeDisableBehaviour::objectsToDisable);
}

void UICanvasAwakeDisableBehaviour::OnCreate() {
    for (const Handle<Object>& object : objectsToDisable) {
        if (object) object->SetActive(false);
    }
}

void UICanvasButtonEvent::Describe(Schema<UICanvasButtonEvent>& schema) {
    schema.Required("button", &UICanvasButtonEvent::button);
    schema.Field("onClick", &UICanvasButtonEvent::onClick);
}

void UICanvasButtonBehaviour::Describe(Schema<UICanvasButtonBehaviour>& schema) {
    schema.Field("buttonEvents", &UICanvasButtonBehaviour::buttonEvents);
}

void UICanvasButtonBehaviour::OnCreate() {
    // The list does not change after this, so the pairs keep their addresses.
    for (UICanvasButtonEvent& pair : buttonEvents) {
        if (!pair.button) continue;
        // Drops whatever was subscribed to the button before, so its click leads to this pair
        // alone. If two pairs name the same button, the later one wins.
        pair.button->onClick.Clear();
        pair.button->onClick.Subscribe(this, [this, &pair] { Click(pair); });
    }
}

void UICanvasButtonBehaviour::CreateButton() {
    // Starts over: existing pairs go, together with the events wired to them.
    buttonEvents.clear();
    for (Button* button : Owner().GetAllInChildren<Button>(Inactive::Include)) {
        // The search can return a button on this very object, which is not one of the buttons
        // below it.
        if (&button->Owner() == &Owner()) continue;
        buttonEvents.emplace_back().button = button;
    }
}
