/*
 * Reads a shader snippet from a file and throws if it lacks the text `vec4 Shade(`, without
 * compiling it.
 */
#include "engine/render/Shader.h"

#include <stdexcept>

#include "engine/base/ReadFile.h"

std::unique_ptr<Asset> Shader::Load(const std::string& file) {
    std::string code = ReadFile(file);
    if (code.find("vec4 Shade(") == code.npos) throw std::runtime_error("no function \"vec4 Shade(vec4 color)\"");
    return std::make_unique<Shader>(std::move(code));
}
