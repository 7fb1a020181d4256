#pragma once

#include "core/singleton/Singleton.h"

class CanvasGroup;

namespace Palvex::Util {

enum class ScreenFaderType { Black, Loading };

// Puts a cover over everything and takes it away. "Out" covers the screen and "in" uncovers it, as in a film.
class ScreenFaderManager final : public Singleton<ScreenFaderManager> {
public:
    static void Describe(Schema<ScreenFaderManager>& schema);

    // At once, and without blocking input.
    static void DirectFadeOut(ScreenFaderType type);
    static void FadeOut(ScreenFaderType type);
    // These act on the cover that was put up last.
    static void DirectFadeIn();
    static void FadeIn();

private:
    void OnCreate() override;
    CanvasGroup& Cover() const;
    CanvasGroup& PutUp(ScreenFaderType type);
    Routine Fade(Handle<CanvasGroup> cover, float target) const;
    Routine FadeAway(Handle<CanvasGroup> cover) const;

    Handle<CanvasGroup> blackCanvasGroup;
    Handle<CanvasGroup> loadingCanvasGroup;
    float fadeDuration = 1;
    ScreenFaderType screenFaderType = ScreenFaderType::Black;
};

}  // namespace Palvex::Util

using Palvex::Util::ScreenFaderManager;
using Palvex::Util::ScreenFaderType;
