/*
 * Holds a shader with its property values and keywords, read from content or set by code. All
 * values live in one map as four floats, whatever their type; tint and grey are copies of two of
 * them, which OnLoaded refreshes after loading, setting or copying.
 */
#include "engine/render/Material.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentReader.h"
#include "engine/render/Shader.h"

namespace {

constexpr std::string_view tintName = "_Color";
constexpr std::string_view greyName = "_Grey";

}  // namespace

void Material::Value::Read(const Data& data, ContentReader& reader) {
    if (data.Is(Data::Kind::Text)) {
        Color color;
        reader.Read(color, data);
        numbers = {color.r, color.g, color.b, color.a};
    } else if (data.Is(Data::Kind::List) && data.items.size() <= numbers.size()) {
        for (std::size_t i = 0; i < data.items.size(); ++i) reader.Read(numbers[i], data.items[i]);
    } else {
        reader.Read(numbers[0], data);
    }
}

void Material::Describe(Schema<Material>& schema) {
    schema.Field("shader", &Material::shader);
    schema.Field("properties", &Material::properties);
    schema.Field("keywords", &Material::keywords);
    schema.Field("lit", &Material::lit);
    schema.Field("additive", &Material::additive);
}

void Material::OnLoaded() {
    // An unset property reads as four zeros, which would make the tint transparent black, so the
    // default is kept instead. For grey, 0 is the default anyway.
    if (properties.contains(tintName)) tint = GetColor(tintName);
    grey = GetFloat(greyName);
}

void Material::Check(ContentCheck& check) const {
    // This is a plain text search. A uniform is found only with a space before its name and a
    // semicolon right after it, as in "float _Glow;".
    const auto inShader = [&](const std::string& word) { return shader && shader->Code().find(word) != word.npos; };
    for (const auto& [name, value] : properties) {
        check.Require(name == tintName || name == greyName || inShader(" " + name + ";"), "properties",
                      "the shader has no uniform \"" + name + "\"");
    }
    for (const std::string& keyword : keywords) {
        check.Require(inShader(keyword), "keywords", "the shader does not know \"" + keyword + "\"");
    }
}

Material::Value Material::Get(std::string_view name) const {
    const auto found = properties.find(name);
    return found == properties.end() ? Value{} : found->second;
}

void Material::Set(std::string_view name, Value value) {
    if (const auto found = properties.find(name); found != properties.end()) {
        found->second = value;
    } else {
        properties.emplace(name, value);
    }
    if (name == tintName || name == greyName) OnLoaded();
}

float Material::GetFloat(std::string_view name) const {
    return Get(name).numbers[0];
}

Color Material::GetColor(std::string_view name) const {
    const auto [r, g, b, a] = Get(name).numbers;
    return {r, g, b, a};
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    // Erasing first keeps a keyword from being listed twice.
    std::erase(keywords, keyword);
    if (on) keywords.emplace_back(keyword);
    // The same keywords in any order then share a program.
    std::ranges::sort(keywords);
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->CopyFieldsFrom(*this);
    // The tint and grey are not among the described fields, so they are taken from the copied
    // properties.
    copy->OnLoaded();
    return copy;
}
