#pragma once

class GameOpenArea;

// The component of an open area's RootPrefab that takes the district into the town: the town's open-area root.
class IOpenAreaRoot {
public:
    // Open or closed as its record says.
    virtual void Init(GameOpenArea& openArea, bool isSkipBuild) = 0;

protected:
    ~IOpenAreaRoot() = default;
};
