#pragma once

#include <string_view>

// How a change spreads over its time. The first is the default. Step holds the old value until the very end.
// clang-format off
enum class Ease {
    OutQuad, InQuad, InOutQuad,
    OutCubic, InCubic, InOutCubic,
    OutQuart, InQuart, InOutQuart,
    OutQuint, InQuint, InOutQuint,
    OutSine, InSine, InOutSine,
    OutExpo, InExpo, InOutExpo,
    OutCirc, InCirc, InOutCirc,
    OutBack, InBack, InOutBack,
    OutElastic, InElastic, InOutElastic,
    OutBounce, InBounce, InOutBounce,
    Linear, Step,
};
// clang-format on

constexpr std::string_view EnumNames(Ease) {
    return "OutQuad InQuad InOutQuad OutCubic InCubic InOutCubic OutQuart InQuart InOutQuart OutQuint InQuint "
           "InOutQuint OutSine InSine InOutSine OutExpo InExpo InOutExpo OutCirc InCirc InOutCirc OutBack InBack "
           "InOutBack OutElastic InElastic InOutElastic OutBounce InBounce InOutBounce Linear Step";
}

// The share of the change made at `t`: exactly 0 up to 0 and exactly 1 from 1 on. In between it may overshoot.
float Eased(Ease ease, float t);
