/*
 * Turns authored text into a call and makes it on a receiver. Parse splits the text into name and
 * argument, Mismatch checks it against a method, and Invoke passes the argument on as both number
 * and text, from which Method::Call picks by the method's signature.
 */
#include "engine/base/Method.h"

#include <fmt/core.h>

#include <charconv>

namespace {

std::optional<double> ParseNumber(const std::string& text) {
    if (text == "true") return 1;
    if (text == "false") return 0;
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "3x" stops early and an empty text is an error, so both
    // give nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

bool Method::TakesArgument() const {
    return std::visit([](auto method) { return !std::is_invocable_v<decltype(method), Tracked&>; }, pointer);
}

void Method::Call(Tracked& receiver, double number, const std::string& text) const {
    std::visit(
        [&]<class Member>(Member method) {
            // The number converts to the parameter's type: 2.7 reaches an int method as 2, and any
            // nonzero value reaches a bool method as true.
            if constexpr (std::is_invocable_v<Member, Tracked&>) {
                (receiver.*method)();
            } else if constexpr (std::is_invocable_v<Member, Tracked&, const std::string&>) {
                (receiver.*method)(text);
            } else {
                (receiver.*method)(number);
            }
        },
        pointer);
}

MethodCall MethodCall::Parse(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')')) return {std::string(text)};
    MethodCall call{std::string(text.substr(0, open))};
    // For "ChangeState(3)" open is 11 and the size 14, so one character is taken from position 12.
    // "Show()" has nothing between the brackets and gets no argument, just like "Show".
    if (open + 2 < text.size()) call.argument = text.substr(open + 1, text.size() - open - 2);
    return call;
}

std::string MethodCall::Mismatch(const Method& method) const {
    // A number may be left out, since Invoke then passes the caller's; a text has no such
    // substitute.
    if (!argument) return method.TakesText() ? fmt::format("{} needs a text", name) : "";
    if (!method.TakesArgument()) return fmt::format("{} takes no argument", name);
    if (!method.TakesText() && !ParseNumber(*argument)) return fmt::format("{} cannot take \"{}\"", name, *argument);
    return {};
}

void MethodCall::Invoke(const Method& method, Tracked& receiver, double number) const {
    if (!argument) return method.Call(receiver, number);
    // The 0 stands in for words such as "Idle", where a text method uses the text and ignores the
    // number.
    method.Call(receiver, ParseNumber(*argument).value_or(0), *argument);
}
