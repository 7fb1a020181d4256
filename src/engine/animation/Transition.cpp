/*
 * Turns the text of a condition into alternatives, each a list of terms, and tests a value against
 * a term. Read splits at "||" and then at "&&", so "&&" binds tighter, and ParseTerm takes each
 * piece apart. The pieces are views into the text being read; the name is copied, so a term can
 * outlive that text.
 */
#include "engine/animation/Transition.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "engine/assets/ContentReader.h"

namespace {

using Test = TransitionTerm::Test;
using Subject = TransitionTerm::Subject;

// Longer signs first, as ">" is also found in ">=".
constexpr std::pair<std::string_view, Test> signs[] = {
    {"==", Test::Equal},  {"!=", Test::NotEqual}, {">=", Test::AtLeast},
    {"<=", Test::AtMost}, {">", Test::Greater},   {"<", Test::Less},
};

std::string_view Trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Empty pieces are kept: "A||" gives "A" and "", which ParseTerm then refuses. A text without the
// separator comes back whole.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size())) {
        pieces.push_back(Trim(text.substr(0, at)));
    }
    pieces.push_back(Trim(text));
    return pieces;
}

std::optional<TransitionTerm> ParseTerm(std::string_view text) {
    TransitionTerm term;
    if (text.starts_with('!')) {
        // `number` is still 0, so "!Open" holds at zero, while a bare "Open" keeps the default
        // NotEqual and holds at anything else.
        term.test = Test::Equal;
        text = Trim(text.substr(1));
    } else {
        for (const auto& [sign, test] : signs) {
            const std::vector<std::string_view> sides = Split(text, sign);
            if (sides.size() != 2) continue;
            const char* end = sides[1].data() + sides[1].size();
            const auto parsed = std::from_chars(sides[1].data(), end, term.number);
            // The number has to fill its side: "0.1x" and an empty side are both refused.
            if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
            term.test = test;
            text = sides[0];
            break;
        }
    }
    // One of these characters left over, as in "A = 1" or "(A)", means that no form matched.
    if (text.empty() || text.find_first_of("=!<>&|()") != text.npos) return std::nullopt;
    term.name = text;
    // These two words are taken, so a parameter of either name cannot be tested.
    term.subject = text == "end" ? Subject::End : text == "time" ? Subject::Time : Subject::Parameter;
    return term;
}

}  // namespace

bool TransitionTerm::HoldsFor(float value) const {
    switch (test) {
        case Test::Equal: return value == number;
        case Test::NotEqual: return value != number;
        case Test::AtLeast: return value >= number;
        case Test::AtMost: return value <= number;
        case Test::Greater: return value > number;
        case Test::Less: return value < number;
    }
    return false;
}

void Transition::Read(const Data& data, ContentReader& reader) {
    if (!reader.Expect(data, Data::Kind::Text)) return;
    for (const std::string_view alternative : Split(data.text, "||")) {
        Terms terms;
        for (const std::string_view text : Split(alternative, "&&")) {
            const std::optional<TransitionTerm> term = ParseTerm(text);
            // Alternatives read before the faulty one stay in the list.
            if (!term) return reader.Error(data, fmt::format("\"{}\" is no condition", text));
            terms.push_back(*term);
        }
        alternatives.push_back(std::move(terms));
    }
}
