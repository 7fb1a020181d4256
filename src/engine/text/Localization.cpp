/*
 * Finds the text for a term in the chosen language and fills in its placeholders. The choice is
 * made when it is first needed and then kept in `current` until SetLanguage or Reset changes it.
 * Lookups go through Language::Terms, and a term without a text stands in for itself, so a gap
 * shows on screen.
 */
#include "engine/text/Localization.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/text/Language.h"

Event<> Localization::OnLanguageChanged;

namespace {

Handle<const Language> current;

std::vector<Language*> AllLanguages() {
    return Assets::InFolder<Language>("Text");
}

// Compares with the name written in the language's asset, not with its path; null if none matches.
const Language* Named(std::string_view name) {
    const std::vector<Language*> all = AllLanguages();
    const auto found = std::ranges::find(all, name, &Language::name);
    return found == all.end() ? nullptr : *found;
}

const Language& Current() {
    // The system's language where the game has it, else English: not whichever file comes first by its name.
    if (!current) current = Assets::Find<Language>("Text/" + Desktop::Language());
    if (!current) current = Assets::Find<Language>("Text/en");
    // With no languages at all, this throws.
    if (!current) current = AllLanguages().at(0);
    return *current;
}

std::string Lookup(const Language& language, std::string_view term) {
    if (term.empty()) return {};
    const auto found = language.Terms().find(term);
    if (found != language.Terms().end()) return *found->second.text;
    Log::Error("no {} text for the term \"{}\"", language.name, term);
    return std::string(term);
}

}  // namespace

std::string Localization::Translate(std::string_view term, const Placeholders& placeholders) {
    return Fill(Lookup(Current(), term), placeholders);
}

std::string Localization::TranslateInto(std::string_view language, std::string_view term) {
    const Language* named = Named(language);
    // An unknown language falls back to the current one.
    return Lookup(named ? *named : Current(), term);
}

bool Localization::HasTerm(std::string_view term) {
    return Current().Terms().contains(term);
}

std::string Localization::Fill(std::string text, const Placeholders& placeholders) {
    for (const auto& [name, value] : placeholders) {
        const std::string mark = "{" + name + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot loop forever. Later placeholders do see earlier values: with A = "{B}" and B =
        // "x", "{A}" becomes "{B}" and then "x".
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const Language* language : AllLanguages()) names.push_back(language->name);
    return names;
}

const std::string& Localization::CurrentLanguage() {
    return Current().name;
}

void Localization::SetLanguage(std::string_view language) {
    const Language* named = Named(language);
    if (!named || named == &Current()) return;
    // Set before the event is raised, so that listeners who translate again get the new language.
    current = named;
    OnLanguageChanged.Raise();
}

void Localization::CheckTerm(const ContentCheck& check, std::string_view field, std::string_view term) {
    if (!term.empty() && !HasTerm(term)) check.Error(field, fmt::format("no term \"{}\"", term));
}

// Raises no event; the next lookup chooses a language afresh.
void Localization::Reset() {
    current = nullptr;
}
