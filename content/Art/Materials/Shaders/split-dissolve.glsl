// Shows the share _SplitValue of the picture, or with _SplitReverse the rest, with a glowing edge.
// The split follows noise (_SPLITTYPE_NOISE) or, as with _SPLITTYPE_POSITION, a line that moves upward
// (_POSITIONDIRECTION_VERTICAL) or, as with _POSITIONDIRECTION_HORIZONTAL, to the right.
uniform float _SplitValue;
uniform float _SplitReverse;
uniform float _GlowSize;
uniform vec4 _GlowColor;
uniform vec2 _NoizeTiling;

const float noiseCells = 8.0;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(41.3, 289.1))) * 7919.7);
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x), blend.y);
}

vec4 Shade(vec4 color) {
#if defined(_SPLITTYPE_NOISE)
    float place = Noise(local * _NoizeTiling * noiseCells);
#elif defined(_POSITIONDIRECTION_VERTICAL)
    float place = local.y;
#else
    float place = local.x;
#endif
    // The edge travels a little further than the picture is long, so that no glow is left at either end.
    float depth = _SplitReverse > 0.5 ? place - mix(-_GlowSize, 1.0, _SplitValue)
                                      : mix(0.0, 1.0 + _GlowSize, _SplitValue) - place;
    float glow = _GlowColor.a * (1.0 - clamp(depth / max(_GlowSize, 1e-5), 0.0, 1.0));
    color.rgb = mix(color.rgb, _GlowColor.rgb * color.a, glow);
    return color * clamp(depth / max(fwidth(place) * 0.5, 1e-5), 0.0, 1.0);
}
