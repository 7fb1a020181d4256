/*
 * Builds an OpenGL program around a snippet that supplies `Shade`, and selects it for drawing. The
 * constructor compiles both stages, links them and, if that worked, looks up the uniforms. Use
 * then uploads the scales, the clock and the material's values. Uniforms whose names start with an
 * underscore are the ones filled from the material.
 */
#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"

namespace {

// A shader's clock starts again before a float gets too coarse to animate with.
constexpr double timePeriod = 3600;

// The signs in `scales.xy` choose the corner that is the origin. With (2/800, -2/600), x runs from
// -1 at 0 to 1 at 800, while y starts at 1, the top, and reaches -1 at 600.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inTexel;
layout(location = 2) in vec2 inLocal;
layout(location = 3) in vec4 inColor;
layout(location = 4) in float inGrey;
uniform vec4 scales;
out vec2 uv;
out vec2 local;
flat out vec4 tint;
flat out float grey;
void main() {
    gl_Position = vec4(inPosition * scales.xy - sign(scales.xy), 0.0, 1.0);
    uv = inTexel * scales.zw;
    local = inLocal;
    tint = inColor;
    grey = inGrey;
})";

constexpr const char* fragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform float time;
in vec2 uv;
in vec2 local;
flat in vec4 tint;
flat in float grey;
out vec4 result;
)";

// Tint and grey are applied before `Shade`, so the snippet has the last word on the pixel.
constexpr const char* fragmentTail = R"(
void main() {
    vec4 color = texture(picture, uv) * tint;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey);
    result = Shade(color);
})";

}  // namespace

Program::Program(const std::string& code, const std::string& origin) : name(glCreateProgram()) {
    Compile(GL_VERTEX_SHADER, vertexSource, origin);
    Compile(GL_FRAGMENT_SHADER, fragmentHead + code + fragmentTail, origin);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    usable = linked;
    // A stage that failed to compile ends here too, as the link then fails. The locations stay -1
    // and `properties` stays empty.
    if (!usable) return;
    scalesLocation = glGetUniformLocation(name, "scales");
    timeLocation = glGetUniformLocation(name, "time");
    FindProperties();
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Compile(unsigned stage, const std::string& source, const std::string& origin) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("{}: {}", origin, message.data());
    }
    glAttachShader(name, shader);
    // This only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

void Program::FindProperties() {
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> uniform{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, uniform.size(), nullptr, &length, &type, uniform.data());
        if (uniform[0] == '_') properties.push_back({uniform.data(), glGetUniformLocation(name, uniform.data()), type});
    }
}

void Program::Use(Vec2 toClipSpace, Vec2 textureSize, const Material* material) const {
    glUseProgram(name);
    glUniform4f(scalesLocation, toClipSpace.x, toClipSpace.y, 1 / textureSize.x, 1 / textureSize.y);
    // The location is -1 if the snippet does not use `time`, since the compiler may drop an unused
    // uniform. An elapsed 3725 reaches the shader as 125.
    if (timeLocation >= 0) glUniform1f(timeLocation, std::fmod(Time::UnscaledElapsed(), timePeriod));
    for (const Uniform& uniform : properties) {
        // `material` must not be null if the snippet has such uniforms; without them the loop does
        // not touch it.
        const std::array<float, 4> numbers = material->Get(uniform.name).numbers;
        if (uniform.type == GL_FLOAT) glUniform1fv(uniform.location, 1, numbers.data());
        if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, numbers.data());
        if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, numbers.data());
        if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, numbers.data());
    }
}
