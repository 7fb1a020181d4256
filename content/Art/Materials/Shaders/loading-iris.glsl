// A dotted sheet over the whole screen, with an opening in the shape of a tuft of wool.
uniform float _CircleSize;  // 1 shows the whole screen and 0 none of it.

const vec3 cream = vec3(1.0, 0.965, 0.89);
const vec3 paper = vec3(0.965, 0.886, 0.741);
const vec3 rose = vec3(0.957, 0.655, 0.725);
const vec3 outline = vec3(0.353, 0.196, 0.196);

vec4 Shade(vec4 color) {
    // In screen heights from the middle, so that the opening is round in any window.
    vec2 perPixel = fwidth(local);
    vec2 extent = vec2(perPixel.y / perPixel.x, 1.0);
    vec2 point = (local - 0.5) * extent;
    float soft = perPixel.y;

    const float rim = 0.035;
    float scallops = 1.0 + 0.09 * abs(sin(6.0 * atan(point.y, point.x) + 3.0 * _CircleSize));
    float radius = mix(-rim - 2.0 * soft, 0.5 * length(extent) + 2.0 * soft, _CircleSize);
    float outside = length(point) / scallops - radius;

    vec2 cell = point * 8.0;
    cell.x += 0.5 * floor(cell.y);
    float spot = 1.0 - smoothstep(-8.0 * soft, 8.0 * soft, length(fract(cell) - 0.5) - 0.13);

    vec3 sheet = mix(rose, mix(cream, paper, spot), smoothstep(-soft, soft, outside - rim));
    sheet = mix(outline, sheet, smoothstep(-soft, soft, outside - 0.005));
    return vec4(sheet, 1.0) * smoothstep(-soft, soft, outside) * color.a;
}
