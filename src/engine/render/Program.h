#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

class Material;

// A Shade function compiled between the parts that all shaders share.
class Program {
public:
    // Logs an error that names `origin` if the code does not compile.
    Program(const std::string& code, const std::string& origin);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool IsUsable() const { return usable; }
    // Selects it, with the material's properties as its uniforms.
    void Use(Vec2 toClipSpace, Vec2 textureSize, const Material* material) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    void Compile(unsigned stage, const std::string& source, const std::string& origin);
    void FindProperties();

    unsigned name;
    bool usable = false;
    int scalesLocation = -1;
    int timeLocation = -1;
    std::vector<Uniform> properties;
};
