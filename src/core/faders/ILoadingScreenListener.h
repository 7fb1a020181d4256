#pragma once

// A visual of the loading screen.
class ILoadingScreenListener {
public:
    // Covers the screen within that time.
    virtual void Show(float duration) = 0;
    // Uncovers it.
    virtual void Hide(float duration) = 0;

protected:
    ~ILoadingScreenListener() = default;
};
