#pragma once

#include "engine/scene/Component.h"

class GameOpenArea;

// The object of a district that opens, made from its RootPrefab.
class OpenAreaRoot final : public Component {
public:
    static void Describe(Schema<OpenAreaRoot>& schema);

    // Open or closed as its record says; with `isSkipBuild` all at once.
    void Init(GameOpenArea& openArea, bool isSkipBuild);

    GameOpenArea* OpenArea() const { return openArea; }

private:
    GameOpenArea* openArea = nullptr;
};
