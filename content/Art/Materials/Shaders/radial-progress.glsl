// Shows the picture clockwise from twelve o'clock, for _Progress (0 to 1) of a turn.
uniform float _Progress;

const float fullTurn = 6.2831853;

vec4 Shade(vec4 color) {
    vec2 offset = local - 0.5;
    float turn = fract(atan(offset.x, offset.y) / fullTurn);
    float pixelsPerTurn = fullTurn * length(offset) / fwidth(local.x);
    return color * clamp((_Progress - turn) * pixelsPerTurn + _Progress, 0.0, 1.0);
}
