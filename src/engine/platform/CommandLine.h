#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace CLI {
class App;
}

// What every program that runs the game can be told.
struct LaunchOptions {
    Application::Settings settings;
    std::string contentFolder;  // Empty: the one that came with the program.
    int width = Screen::defaultWidth;
    int height = Screen::defaultHeight;
};

// Reads a program's arguments into the variables it is given.
class CommandLine {
public:
    // Knows --help, --version and the launch options from the start.
    CommandLine(const std::string& program, const std::string& description, LaunchOptions& launch);
    ~CommandLine();

    void Flag(const std::string& name, bool& value, const std::string& help);
    void Option(const std::string& name, const std::string& valueName, std::string& value, const std::string& help);
    void Option(const std::string& name, const std::string& valueName, std::uint64_t& value, const std::string& help);
    void Argument(const std::string& name, std::string& value, const std::string& help);

    // False if all that was asked for (the help, the version) is done. Throws one sentence for a mistake.
    bool Parse(int count, const char* const* arguments);

private:
    std::unique_ptr<CLI::App> app;
};
