/*
 * Loads the texts of a language and checks them against the font and the other languages. Terms
 * gathers the tables in the language's folder into one map on first use, and both lookups and
 * Check read that map. Its entries point into the tables, so a table's terms must not change once
 * it is built.
 */
#include "engine/text/Language.h"

#include <fmt/core.h>

#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace {

// Each name keeps its opening brace but not the closing one: "{0} of {1}" gives "{0" and "{1". As
// a set it ignores order and repeats, so a translation may move its placeholders about.
std::set<std::string_view> PlaceholdersIn(std::string_view text) {
    std::set<std::string_view> names;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        names.insert(text.substr(open, text.find('}', open) - open));
    }
    return names;
}

}  // namespace

void TextTable::Describe(Schema<TextTable>& schema) {
    schema.Required("terms", &TextTable::terms);
}

void TextTable::Check(ContentCheck& check) const {
    // Font::Has throws without the font.
    if (!Font::IsInstalled()) return;
    for (const auto& [term, text] : terms) {
        for (const RichText::Character& character : RichText(text).characters) {
            if (character.code == '\n' || Font::Has(character.code)) continue;
            check.Error(term, fmt::format("the font has no U+{:04X}", static_cast<unsigned>(character.code)));
        }
    }
}

void Language::Describe(Schema<Language>& schema) {
    schema.Required("name", &Language::name);
}

const std::map<std::string_view, Language::Entry>& Language::Terms() const {
    if (terms.empty()) {
        for (const TextTable* table : Assets::InFolder<TextTable>(Path())) {
            // The first table with a term keeps it; Check relies on this to report the term in the
            // later ones.
            for (const auto& [term, text] : table->terms) terms.try_emplace(term, Entry{&text, table});
        }
    }
    return terms;
}

void Language::Check(ContentCheck& check) const {
    for (const TextTable* table : Assets::InFolder<TextTable>(Path())) {
        for (const auto& [term, text] : table->terms) {
            const TextTable* first = Terms().at(term).table;
            if (first != table) check.Error(*table, term, fmt::format("is also in \"{}\"", first->Path()));
        }
    }
    // Compares one way only: a term that just the other language has shows up in that language's
    // own check.
    for (const Language* other : Assets::InFolder<Language>("Text")) {
        for (const auto& [term, entry] : Terms()) {
            const auto found = other->Terms().find(term);
            if (found == other->Terms().end()) {
                check.Error(*entry.table, term, fmt::format("is missing in {}", other->name));
            } else if (PlaceholdersIn(*entry.text) != PlaceholdersIn(*found->second.text)) {
                check.Error(*entry.table, term, fmt::format("has other placeholders in {}", other->name));
            }
        }
    }
}
