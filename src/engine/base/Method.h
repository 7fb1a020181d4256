#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Handle.h"

// A method that content may call: from an authored event or from an animation clip.
struct Method {
    using Pointer =
        std::variant<void (Tracked::*)(), void (Tracked::*)() const, void (Tracked::*)(bool), void (Tracked::*)(int),
                     void (Tracked::*)(float), void (Tracked::*)(const std::string&)>;

    std::string name;
    Pointer pointer;

    bool TakesText() const { return std::holds_alternative<void (Tracked::*)(const std::string&)>(pointer); }
    bool TakesArgument() const;
    // The receiver must be of the class that described the method. It gets whichever argument it takes.
    void Call(Tracked& receiver, double number = 0, const std::string& text = {}) const;
};

// A call as content writes it: "Show", "ChangeState(3)", "SetVisible(true)", "Play(Idle)".
struct MethodCall {
    std::string name;
    std::optional<std::string> argument;

    static MethodCall Parse(std::string_view text);
    // What is wrong with making this call on the method; empty if nothing.
    std::string Mismatch(const Method& method) const;
    // Without an authored argument the method gets `number`.
    void Invoke(const Method& method, Tracked& receiver, double number = 0) const;
};
