#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"

class ContentCheck;

// What to put in place of each "{NAME}": {{"TARGET", name}, {"0", minutes}}.
using Placeholders = std::vector<std::pair<std::string, std::string>>;

// The texts that players read, looked up by term. Languages go by their English names: "English", "Korean".
namespace Localization {

extern Event<> OnLanguageChanged;

// The term's text in the current language. An unknown term is logged as an error and comes back as it is; an empty
// one gives an empty text.
std::string Translate(std::string_view term, const Placeholders& placeholders = {});
std::string TranslateInto(std::string_view language, std::string_view term);
bool HasTerm(std::string_view term);
// The text with its placeholders filled in.
std::string Fill(std::string text, const Placeholders& placeholders);

// In the order of their folders.
std::vector<std::string> Languages();
// Until one is set, the system's language, or failing that the first.
const std::string& CurrentLanguage();
// A language that does not exist changes nothing.
void SetLanguage(std::string_view language);

// Reports a term that is not empty and has no text.
void CheckTerm(const ContentCheck& check, std::string_view field, std::string_view term);

// For the engine: forgets the chosen language.
void Reset();

}  // namespace Localization
