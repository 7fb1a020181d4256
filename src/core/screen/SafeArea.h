#pragma once

#include "engine/scene/Component.h"

namespace Palvex::Util {

// Fits its panel when it is created, and again at the end of a frame in which the screen's safe area has changed.
class SafeAreaFitter : public Component {
public:
    static void Describe(Schema<SafeAreaFitter>& schema);

    static Rect GetSafeArea();

protected:
    // `area` is in screen pixels; its sides that are not in use lie on the screen's edges.
    virtual void Fit(const Rect& area) = 0;

private:
    void OnCreate() override { Apply(); }
    void Update() override;
    Routine ApplyAtEndOfFrame();
    void Apply();

    bool useLeft = true;
    bool useBottom = true;
    bool useRight = true;
    bool useTop = true;

    Rect lastSafeArea;
    RoutineSlot application;
};

// Pulls a full-screen panel in to the safe area.
class SafeArea final : public SafeAreaFitter {
    void Fit(const Rect& area) override;
};

// Pushes a panel that fills a SafeArea back out to the screen's edges.
class UnSafeArea final : public SafeAreaFitter {
    void Fit(const Rect& area) override;
};

}  // namespace Palvex::Util

using Palvex::Util::SafeArea;
using Palvex::Util::SafeAreaFitter;
using Palvex::Util::UnSafeArea;
