#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

// A ".glsl" file: uniforms and the function `vec4 Shade(vec4 color)`. See docs/drawing.md.
class Shader final : public Asset {
public:
    explicit Shader(std::string code) : code(std::move(code)) {}
    static std::unique_ptr<Asset> Load(const std::string& file);

    const std::string& Code() const { return code; }

private:
    std::string code;
};
