/*
 * Makes the animator, its controller, states and clips known to the type registry.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/TypeRegistry.h"

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, AnimatorController, AnimatorState, AnimationClip>();
}
