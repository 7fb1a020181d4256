#pragma once

#include "GameBuilder/areas/IOpenAreaRoot.h"
#include "core/singleton/Singleton.h"

class GameBuilderCameraSettings;
class GameOpenArea;
class UnopenArea;

// Builds every district at the scene's start: the open ones finished, the closed ones under their clouds.
class AreaManager final : public Singleton<AreaManager> {
public:
    // Once per town scene, after the blocks.
    void Init();
};

// The object of a district that opens, made from its RootPrefab, and its opening.
class OpenAreaRoot final : public Component, public IOpenAreaRoot {
public:
    static void Describe(Schema<OpenAreaRoot>& schema);

    // Open or closed as its record says.
    void Init(GameOpenArea& openArea, bool isSkipBuild) override;
    void AddUnopen();
    void AddArea(bool isSkipBuild);

    GameOpenArea* OpenArea() const { return openArea; }
    UnopenArea* Cover() const { return unopenArea; }

    GameBuilderCameraSettings* cameraSettings = nullptr;

private:
    void OnDestroy() override;
    void OpenAreaUnlocked();
    void AreaBuilded(bool isSkipBuild);
    void Builded(bool isSkipBuild);
    Routine IUnlock();

    GameOpenArea* openArea = nullptr;
    Handle<UnopenArea> unopenArea;
};
