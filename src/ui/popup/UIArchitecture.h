#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Template;

// Base of the frames that an author builds from parts: CreateArchitecture copies the parts under the object.
class UIArchitecture : public Component {
public:
    static void Describe(Schema<UIArchitecture>& schema);

    // For authoring: a copy of each of objectsToCreate, in order, as a child, with the template's name.
    void CreateArchitecture();

protected:
    std::vector<Template*> objectsToCreate;
};

// A canvas built from parts, with nothing of its own.
class UICanvasBehaviour final : public UIArchitecture {};

// Switches objects off when it is created: parts that stay on in a template and must begin hidden.
class UICanvasAwakeDisableBehaviour final : public Component {
public:
    static void Describe(Schema<UICanvasAwakeDisableBehaviour>& schema);

private:
    void OnCreate() override;

    std::vector<Handle<Object>> objectsToDisable;
};

// A button and what its click does.
struct UICanvasButtonEvent {
    static void Describe(Schema<UICanvasButtonEvent>& schema);

    Handle<Button> button;
    Event<> onClick;
};

// Binds the clicks of several buttons in one place.
class UICanvasButtonBehaviour final : public Component {
public:
    static void Describe(Schema<UICanvasButtonBehaviour>& schema);

    void Click(UICanvasButtonEvent& buttonEvent) { buttonEvent.onClick.Raise(); }
    // For authoring: one pair per button below the object, in the order found, each with nothing to do.
    void CreateButton();

    std::vector<UICanvasButtonEvent> buttonEvents;

private:
    void OnCreate() override;
};
