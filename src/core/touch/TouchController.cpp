/*
 * Asks anew at each call whether the pointer is over a layer of the mask, which the content sets.
 */
#include "core/touch/TouchController.h"

#include "core/util/SystemUtil.h"
#include "engine/assets/Schema.h"

void TouchController::Describe(Schema<TouchController>& schema) {
    schema.Field("overLayerMask", &TouchController::overLayerMask);
}

bool TouchController::IsTouch() const {
    return !SystemUtil::IsPointerOverGameObjectWithLayerMask(overLayerMask);
}
