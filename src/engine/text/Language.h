#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"

// The texts of one feature in one language: "Text/en/shop".
class TextTable final : public Asset {
public:
    static void Describe(Schema<TextTable>& schema);
    void Check(ContentCheck& check) const override;

    std::map<std::string, std::string> terms;
};

// "Text/<two-letter code>"; its tables lie in the folder of the same path.
class Language final : public Asset {
public:
    struct Entry {
        const std::string* text;
        const TextTable* table;
    };

    static void Describe(Schema<Language>& schema);
    // Every term must be in one table only, in every language, with the same placeholders.
    void Check(ContentCheck& check) const override;

    // The terms of all its tables.
    const std::map<std::string_view, Entry>& Terms() const;

    std::string name;

private:
    mutable std::map<std::string_view, Entry> terms;
};
