#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

class ContentCheck;
class VisualEffectTemplate;
template <class T>
class Schema;

// One placed use of a visual effect.
struct VisualEffectEntry {
    static void Describe(Schema<VisualEffectEntry>& schema);
    // For the Check of whatever holds it in that field.
    void CheckIfUsed(const ContentCheck& check, bool used, std::string_view field) const;

    VisualEffectTemplate* Template = nullptr;
    bool ParentedToCaster = false;  // Follows the object it is shown on.
    Vec3 PositionOffset;
    Vec3 Scale{1};
    bool Endless = false;
    float Duration = 5;
    float Delay = 0;
    bool UseText = false;
    std::string Text;  // A term.
};
