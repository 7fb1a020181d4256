/*
 * Binds command line options to variables of the caller through CLI11, and Parse fills them in.
 * The options keep references, so those variables must outlive Parse, and Flag, Option and
 * Argument have to be called before it. Parse errors from CLI11 leave as std::runtime_error.
 */
#include "engine/platform/CommandLine.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>

namespace {

constexpr int smallestSide = 64;
constexpr int largestSide = 8192;

bool ReadSide(std::string_view text, int& side) {
    // The number must use up the whole text: "720p" stops at the p and is refused, as are 63 and
    // 8193.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= smallestSide && side <= largestSide;
}

void ReadSize(std::string_view text, LaunchOptions& launch) {
    const std::size_t cross = text.find('x');
    // A missing x is tested first, since cross + 1 would then wrap to 0 and read the whole text.
    // "1280x720" splits into 1280 and 720.
    if (cross == text.npos || !ReadSide(text.substr(0, cross), launch.width) ||
        !ReadSide(text.substr(cross + 1), launch.height)) {
        // A ValidationError is a ParseError, so Parse reports it like other mistakes.
        throw CLI::ValidationError(
            fmt::format("--size takes a size such as 1280x720, each side from {} to {}", smallestSide, largestSide));
    }
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, LaunchOptions& launch)
    : app(std::make_unique<CLI::App>(description, program)) {
    app->set_version_flag("--version", fmt::format("{} {}", program, Application::Version()));
    Option("--data-dir", "DIR", launch.settings.dataFolder, "Where the saved game is kept");
    Option("--cloud-dir", "DIR", launch.settings.cloudFolder, "Where cloud saves go (default: in the data folder)");
    Option("--content", "DIR", launch.contentFolder, "Another content folder");
    // The default in the help is the size that `launch` holds now, before any argument is read.
    app->add_option_function<std::string>(
           "--size", [&launch](const std::string& text) { ReadSize(text, launch); },
           fmt::format("The screen's size (default: {}x{})", launch.width, launch.height))
        ->type_name("WxH");
    Flag("--dev", launch.settings.dev, "Offer the developer tools");
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the full type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    app->add_flag(name, value, help);
}

void CommandLine::Option(const std::string& name, const std::string& valueName, std::string& value,
                         const std::string& help) {
    app->add_option(name, value, help)->type_name(valueName);
}

void CommandLine::Option(const std::string& name, const std::string& valueName, std::uint64_t& value,
                         const std::string& help) {
    app->add_option(name, value, help)->type_name(valueName);
}

void CommandLine::Argument(const std::string& name, std::string& value, const std::string& help) {
    app->add_option(name, value, help)->required();
}

bool CommandLine::Parse(int count, const char* const* arguments) {
    try {
        app->parse(count, arguments);
        return true;
    } catch (const CLI::Success& request) {
        // Prints the help or version and returns an exit code without ending the program. Success
        // derives from ParseError, so its handler has to stand first.
        app->exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help).", error.what()));
    }
}
