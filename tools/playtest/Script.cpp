/*
 * Reads a script line by line, splits each into words and looks them up in a table of commands,
 * whose small functions convert the arguments and call the driver or a helper. Failures at every
 * step are exceptions, to which RunScript adds the line's number and text. The words are views
 * into the line being read, so nothing may keep them past that line.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>

#include "engine/platform/Prefs.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Measure.h"
#include "playtest/Monkey.h"
#include "playtest/Sight.h"
#include "playtest/Sounds.h"

namespace {

// The carriage return lets scripts with Windows line endings work.
constexpr std::string_view blanks = " \t\r";
// Far beyond any use, and short of overflowing a count of frames or the clock.
constexpr double longestPlay = 1e7;
constexpr double largestNumber = 1e10;

// Text of blanks alone comes out empty: the first search finds nothing and removes everything, and
// the second gives npos, which plus 1 wraps to 0.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// The words of a line. One with spaces is written in double quotes.
class Words {
public:
    // For the line expect "Shop Title" 3 gems, the words are expect, Shop Title, 3 and gems. The
    // views point into the caller's text, which must outlive this object.
    explicit Words(std::string_view line) {
        for (line = Trim(line); !line.empty(); line = Trim(line)) {
            // A quote that is never closed counts as an ordinary character, so the word then ends
            // at the next blank.
            const std::size_t closing = line.front() == '"' ? line.find('"', 1) : line.npos;
            const bool quoted = closing != line.npos;
            const std::size_t length = quoted ? closing + 1 : std::min(line.find_first_of(blanks), line.size());
            // The second view keeps the line from this word on, opening quote included, for From.
            words.push_back({quoted ? line.substr(1, closing - 1) : line.substr(0, length), line});
            line.remove_prefix(length);
        }
    }

    // The command's name is word 0.
    std::string_view operator[](std::size_t index) const { return words[index].text; }
    // Needs at least one word, or the subtraction wraps around; RunScript skips empty lines before
    // it builds Words.
    std::size_t ArgumentCount() const { return words.size() - 1; }

    // The line from that word on.
    std::string From(std::size_t index) const {
        if (index >= words.size()) return {};
        // A last word loses its quotes, so a quoted file name works. With more words after it, the
        // line is returned as written, with its quotes and inner spacing.
        return std::string(index + 1 == words.size() ? words[index].text : words[index].rest);
    }

    double Number(std::size_t index, double least = -largestNumber, double most = largestNumber) const {
        const std::string_view text = words[index].text;
        double number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        // The end must be reached, so "3s" is refused. The range is tested in the negative so that
        // "nan", which from_chars accepts, fails as well.
        if (error != std::errc() || end != text.end() || !(number >= least && number <= most)) {
            throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
        }
        return number;
    }

    float Seconds(std::size_t index) const { return static_cast<float>(Number(index, 0, longestPlay)); }
    // Reads two words, this one and the next, and turns the script's top-left origin into the
    // engine's bottom-left one.
    Vec2 Point(std::size_t index) const { return Sight::Flip(Vec2(Number(index), Number(index + 1))); }

private:
    struct Word {
        std::string_view text, rest;
    };
    std::vector<Word> words;
};

struct Call {
    Driver& driver;
    Words words;
    std::ostream& output;

    // The flush by endl lets a program that feeds commands through a pipe read each answer before
    // it sends the next.
    void Print(std::string_view line) const { output << line << std::endl; }
};

Key KeyNamed(std::string_view name) {
    if (const std::optional<Key> key = Input::KeyNamed(name)) return *key;
    throw std::runtime_error(fmt::format("there is no key \"{}\"", name));
}

// A missing key prints null. Line feeds in a value become a backslash and an n, so that one
// command answers with one line.
std::string PrefAsLine(std::string_view key) {
    const PrefValue* value = Prefs::Find(key);
    if (!value) return "null";
    std::string line;
    for (const char letter : std::visit([](const auto& plain) { return fmt::format("{}", plain); }, *value)) {
        line += letter == '\n' ? std::string_view("\\n") : std::string_view(&letter, 1);
    }
    return line;
}

struct Command {
    std::string_view name;
    std::string_view arguments;  // One word for each; "..." lets the last take the rest of the line.
    void (*run)(const Call& call);

    // Arguments are counted by the spaces between them: "NAME TEXT..." wants 2, and its dots let
    // it take 5 as well, but not 1.
    bool Takes(std::size_t count) const {
        const std::size_t wanted = arguments.empty() ? 0 : std::ranges::count(arguments, ' ') + 1;
        return count == wanted || (count > wanted && arguments.ends_with("..."));
    }
};

// Rows may share a name if they differ in the number of arguments; the first that fits runs. The
// argument text is both what Takes counts and what the usage message shows, so it must match the
// word indexes its function reads.
constexpr Command commands[] = {
    {"wait", "S", [](const Call& c) { c.driver.Wait(c.words.Seconds(1)); }},
    {"until", "NAME", [](const Call& c) { c.driver.WaitUntilVisible(c.words[1]); }},
    {"until", "NAME S", [](const Call& c) { c.driver.WaitUntilVisible(c.words[1], c.words.Seconds(2)); }},
    {"town", "", [](const Call& c) { c.driver.WaitForTown(); }},
    {"tap", "NAME", [](const Call& c) { c.driver.Press(c.words[1]); }},
    {"tap", "X Y", [](const Call& c) { c.driver.Press(c.words.Point(1)); }},
    {"hold", "NAME S", [](const Call& c) { c.driver.Press(c.words[1], c.words.Seconds(2)); }},
    {"drag", "X1 Y1 X2 Y2 S",
     [](const Call& c) { c.driver.Drag(c.words.Point(1), c.words.Point(3), c.words.Seconds(5)); }},
    {"wheel", "N", [](const Call& c) { c.driver.TurnWheel(static_cast<float>(c.words.Number(1))); }},
    {"key", "NAME", [](const Call& c) { c.driver.PressKey(KeyNamed(c.words[1])); }},
    {"away", "S", [](const Call& c) { c.driver.Away(c.words.Number(1, 0)); }},
    {"restart", "", [](const Call& c) { c.driver.Restart(0); }},
    {"restart", "S", [](const Call& c) { c.driver.Restart(c.words.Number(1, 0)); }},
    {"expect", "NAME", [](const Call& c) { c.driver.Expect(c.words[1]); }},
    {"expect", "NAME TEXT...", [](const Call& c) { c.driver.Expect(c.words[1], c.words.From(2)); }},
    {"expect-no", "NAME", [](const Call& c) { c.driver.ExpectNo(c.words[1]); }},
    {"look", "", [](const Call& c) { c.Print(Sight::Describe()); }},
    {"pref", "KEY...", [](const Call& c) { c.Print(PrefAsLine(c.words.From(1))); }},
    {"shot", "FILE...", [](const Call& c) { c.driver.Shot(c.words.From(1)); }},
    {"monkey", "S", [](const Call& c) { PlayLikeAMonkey(c.driver, c.words.Seconds(1)); }},
    {"bot", "S", [](const Call& c) { PlayLikeABot(c.driver, c.words.Number(1, 0, longestPlay), false, c.output); }},
    {"bot", "S ADS",
     [](const Call& c) {
         // Takes counts words but does not compare them, so the literal word is checked here.
         if (c.words[2] != "ads")
             throw std::runtime_error("write \"bot S\" for a player who watches no ads, or \"bot S ads\"");
         PlayLikeABot(c.driver, c.words.Number(1, 0, longestPlay), true, c.output);
     }},
    {"save", "FILE...", [](const Call& c) { WriteSavedGame(c.words.From(1)); }},
    {"measure", "S", [](const Call& c) { c.Print(Measure(c.driver, c.words.Seconds(1))); }},
    {"sounds", "", [](const Call& c) { c.Print(Sounds()); }},
    {"sounds", "FILE...", [](const Call& c) { c.Print(Sounds(std::string(c.words.From(1)))); }},
};

// Forms of the right name but the wrong count are gathered for the message: a bare until gives
// write "until NAME" or "until NAME S". If none was gathered, the name itself is unknown.
void Run(const Call& call) {
    std::string usage;
    for (const Command& command : commands) {
        if (command.name != call.words[0]) continue;
        if (command.Takes(call.words.ArgumentCount())) return command.run(call);
        const std::string form = fmt::format("{} {}", command.name, command.arguments);
        usage += fmt::format("{} \"{}\"", usage.empty() ? "write" : " or", Trim(form));
    }
    throw std::runtime_error(usage.empty() ? "there is no such command" : usage);
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Counted before blank lines and # comments are skipped, so the number matches the one an
        // editor shows.
        ++number;
        const std::string_view line = Trim(text);
        if (line.empty() || line.front() == '#') continue;
        try {
            Run({driver, Words(line), output});
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}
