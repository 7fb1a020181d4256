#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

class ContentReader;
class Shader;
struct Data;

// How something is drawn. A change shows on everything that shares the material. One without a shader costs nothing:
// it is drawn together with plain sprites.
class Material final : public Asset {
public:
    // Content writes a number, a list of up to four, or a colour.
    struct Value {
        std::array<float, 4> numbers{};
        void Read(const Data& data, ContentReader& reader);
    };

    static void Describe(Schema<Material>& schema);
    void OnLoaded() override;
    void Check(ContentCheck& check) const override;

    // Every material has the colour "_Color" (a tint) and the float "_Grey"; the others are its shader's uniforms.
    void SetFloat(std::string_view name, float value) { Set(name, {{value}}); }
    void SetVector(std::string_view name, Vec2 value) { Set(name, {{value.x, value.y}}); }
    void SetColor(std::string_view name, Color value) { Set(name, {{value.r, value.g, value.b, value.a}}); }
    // 0 for a property that has not been set.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    // A keyword is a preprocessor symbol of the shader.
    void SetKeyword(std::string_view keyword, bool on = true);

    std::unique_ptr<Material> Copy() const;

    const Shader* GetShader() const { return shader; }
    Value Get(std::string_view name) const;
    const std::vector<std::string>& Keywords() const { return keywords; }
    Color Tint() const { return tint; }
    float Grey() const { return grey; }

    // Whether the global light falls on it.
    bool lit = true;
    // Adds its light to what lies behind, in place of covering it.
    bool additive = false;

private:
    void Set(std::string_view name, Value value);

    Shader* shader = nullptr;
    std::map<std::string, Value, std::less<>> properties;
    std::vector<std::string> keywords;
    // Two of the properties, at hand.
    Color tint;
    float grey = 0;
};
