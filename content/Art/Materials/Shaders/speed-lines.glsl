// Tapering rays that flicker around the middle of the picture.
uniform float _Rays;
uniform float _ChangesPerSecond;
uniform float _ClearRadius;

const float fullTurn = 6.2831853;

vec4 Shade(vec4 color) {
    vec2 offset = local * 2.0 - 1.0;
    float around = (atan(offset.y, offset.x) / fullTurn + 0.5) * _Rays;
    float seed = floor(around) * 0.1031 + fract(floor(time * _ChangesPerSecond) * 0.0973) * 7.0;
    float chance = fract(fract(seed * 13.37) * (fract(seed) * 91.7 + 17.3));
    float reach = length(offset);
    float halfWidth = (reach - _ClearRadius - chance * 0.8) * 0.45;
    float pixelsPerRay = fullTurn * reach / (_Rays * 2.0 * fwidth(local.y));
    return color * clamp((halfWidth - abs(fract(around) - 0.5)) * pixelsPerRay, 0.0, 1.0);
}
