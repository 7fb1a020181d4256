#pragma once

#include "core/singleton/Singleton.h"
#include "launch/IEssentialListener.h"

// The start-up object: it boots the game once and carries the managers that outlive a scene.
class GameBuilderEssential final : public PersistentSingleton<GameBuilderEssential> {
public:
    static void Describe(Schema<GameBuilderEssential>& schema);

    // Loads the content, then the saved progress, and starts the clock. Once that is done it only reports so, at once.
    static void Initialize(Handle<IEssentialListener> newListener);
    // Destroys the start-up object, if there is one, so that the next one boots afresh.
    static void Clear();

    bool IsInitialized() const { return initialized; }
    // Whether the content and the progress are there to be read.
    static bool Booted() { return Instance && Instance->initialized; }

private:
    void OnCreate() override;
    void Boot(Handle<IEssentialListener> starter);
    void FinishBoot();

    Handle<Object> ui;  // Switched on when the boot is done.
    bool initialized = false;
    bool booting = false;  // A second Initialize meanwhile boots nothing more.
    Handle<IEssentialListener> listener;
};
