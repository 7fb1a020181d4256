/*
 * Lets callers rebind an animator they may not have, without a test of their own.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace Palvex::Util {

class AnimationUtil {
public:
    // Null does nothing.
    static void AnimatorRebind(Animator* animator) {
        if (animator) animator->Rebind();
    }
};

}  // namespace Palvex::Util

using Palvex::Util::AnimationUtil;
