// Shows the picture from its left edge up to _Progress (0 to 1).
uniform float _Progress;

vec4 Shade(vec4 color) {
    return color * clamp((_Progress - local.x) / fwidth(local.x) + _Progress, 0.0, 1.0);
}
