// A round hole in the middle of the picture: closed at a _CircleSize of 0, past the corners at 1.
uniform float _CircleSize;

vec4 Shade(vec4 color) {
    vec2 sizeInPixels = 1.0 / fwidth(local);
    float radius = _CircleSize * (0.5 * length(sizeInPixels) + 1.0);
    return color * clamp(length((local - 0.5) * sizeInPixels) - radius + 1.0, 0.0, 1.0);
}
