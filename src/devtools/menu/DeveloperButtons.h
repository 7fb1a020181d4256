#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "launch/IEssentialListener.h"
#include "ui/popup/PopupType.h"

class Button;
class GameBlock;
class GameBuilderCameraSettings;
class GameNPC;
class Sprite;
class WaypointTemplate;

// A button of a developer popup or test scene that changes the progress or tries one feature. It binds its Click to
// the button on its own object as it starts; nothing in the game proper calls it.
class Developer_Button : public Component {
public:
    static void Describe(Schema<Developer_Button>& schema);
    virtual void Click() = 0;

protected:
    void OnStart() override;

    Handle<Button> button;
};

// Owns every block of the content, whether or not its district is open, and starts the town again.
class Developer_Button_AllBuild final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_AllBuild>& schema);
    void Click() override;
};

// Builds its block with the build animation, if the block is owned.
class Developer_Button_Build final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_Build>& schema);
    void Click() override;

private:
    GameBlock* block = nullptr;
};

class Developer_Button_Capture final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_Capture>& schema);
    void Click() override;
};

// A picture of the town taken at once, shown in the capture preview.
class Developer_Button_DirectCapture final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_DirectCapture>& schema);
    void Click() override;
};

// Sends `move` from its first place along a Bezier path through `targets` in a second, shrinking it to nothing.
class Developer_Button_DoPath final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_DoPath>& schema);
    void Click() override;

private:
    void OnEnable() override;

    Handle<Object> move;
    std::vector<Handle<Object>> targets;
    Vec3 startposition{};
};

// Closes every popup and hides the whole interface.
class Developer_Button_HideUI final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_HideUI>& schema);
    void Click() override;
};

class Developer_Button_PrintBlock final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_PrintBlock>& schema);
    void Click() override {}
};

// Forgets every saved block, levels included, and starts again from the logo.
class Developer_Button_RemoveAllBlock final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_RemoveAllBlock>& schema);
    void Click() override;
};

// Closes every district again and starts again from the logo.
class Developer_Button_RemoveAllOpenArea final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_RemoveAllOpenArea>& schema);
    void Click() override;
};

class Developer_Button_ShowPopup final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_ShowPopup>& schema);
    void Click() override;

private:
    PopupType popupType = PopupType::Alert;
};

// Test-spawns a townsperson on a route, and has the camera follow it.
class Developer_Button_SpawnNPC final : public Developer_Button {
public:
    static void Describe(Schema<Developer_Button_SpawnNPC>& schema);
    void Click() override;

private:
    GameNPC* npc = nullptr;
    WaypointTemplate* waypointTemplate = nullptr;
    GameBuilderCameraSettings* cameraSettings = nullptr;
    Vec3 offset{};
};

// One unlock banner per sprite, named after the sprite.
class Developer_UnlockAlert final : public Developer_Button {
public:
    static void Describe(Schema<Developer_UnlockAlert>& schema);
    void Click() override;

private:
    std::vector<Sprite*> sps;
};

// For a test scene: the content database and the player's records without the intro.
class Developer_InitEssential final : public Component, public IEssentialListener {
public:
    static void Describe(Schema<Developer_InitEssential>&) {}
    void OnEssentialLoading(const std::string&) override {}
    void OnEssentialInitalized() override {}

private:
    void OnStart() override;
};

// Holds where a layout would fit into a phone's safe area; a desktop window has none, so it does nothing.
class Developer_CheckSafeArea final : public Component {
public:
    static void Describe(Schema<Developer_CheckSafeArea>& schema);

private:
    Handle<Object> parent;
    float offsetx = 0;
};

// Marks an object that a path test moves; it does nothing itself.
class UIDoPath final : public Component {
public:
    static void Describe(Schema<UIDoPath>&) {}
};
