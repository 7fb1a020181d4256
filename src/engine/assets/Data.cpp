/*
 * Turns JSON text into a tree of Data values and offers lookup, removal and merging on it, along
 * with the escaping needed to write a text back. Parse runs the nlohmann parser with a Builder,
 * which receives one call per value or bracket and adds straight to the tree, so no second
 * document is built in between. Every value carries its key and its origin, which lets later
 * errors name the file.
 */
#include "engine/assets/Data.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// Everything that walks a value recurses, so depth is limited where the text comes in.
constexpr std::size_t maxDepth = 100;

// `open` holds the containers not yet closed, innermost last. Its pointers stay valid because only
// the innermost list grows; a container's siblings are added after it has been closed.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Builder(std::string& error, std::string_view origin) : error(error), origin(origin) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({Data::Kind::Bool, value ? 1.0 : 0.0}); }
    bool number_integer(number_integer_t value) override { return AddNumber(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddNumber(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return AddNumber(value); }
    bool string(string_t& value) override { return Add({.kind = Data::Kind::Text, .text = value}); }
    // Belongs to the library's binary formats; JSON text has no such value.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Data::Kind::Record); }
    bool start_array(std::size_t) override { return Open(Data::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        nextKey = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure) override {
        const std::string_view message = failure.what();
        // "[json.exception.parse_error.101] parse error at ..." becomes "parse error at ...".
        error = message.substr(message.find("] ") + 2);  // Past the library's own error code.
        return false;
    }

    Data root;

private:
    bool AddNumber(double value) { return Add({Data::Kind::Number, value}); }

    bool Add(Data value) {
        value.origin = origin;
        // Taking the key also clears it, so that elements of a list do not inherit the name of the
        // member before them.
        value.key = std::exchange(nextKey, {});
        if (open.empty()) {
            root = std::move(value);
        } else {
            open.back()->items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(Data::Kind kind) {
        // 100 containers may be open at once; the next one ends the parse. Returning false is what
        // stops the library.
        if (open.size() == maxDepth) {
            error = "nested too deeply";
            return false;
        }
        Add({kind});
        // The container is in the tree by now, so the pointer is to its final position and not to
        // a temporary.
        open.push_back(open.empty() ? &root : &open.back()->items.back());
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::string& error;
    std::string_view origin;
    std::string nextKey;
    std::vector<Data*> open;
};

}  // namespace

std::optional<Data> Data::Parse(std::string_view json, std::string& error, Comments comments, std::string_view origin) {
    Builder builder(error, origin);
    // The `true` makes anything but white space after the first value an error.
    if (!nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, true,
                                   comments == Comments::Allowed)) {
        return std::nullopt;
    }
    return std::move(builder.root);
}

bool Data::IsInt() const {
    // Goes by the value and not by how it was written, so 3.0 counts as whole. The limits are
    // exact, since a double holds every int.
    return kind == Kind::Number && number == std::floor(number) && number >= INT_MIN && number <= INT_MAX;
}

const Data* Data::Find(std::string_view name) const {
    if (kind != Kind::Record) return nullptr;
    // If a key occurs twice, the first member is returned.
    const auto found = std::ranges::find(items, name, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

Data* Data::Find(std::string_view name) {
    return const_cast<Data*>(std::as_const(*this).Find(name));
}

std::optional<Data> Data::Take(std::string_view name) {
    Data* member = Find(name);
    if (!member) return std::nullopt;
    // Moved out before the erase, which shifts the later members down over it and keeps their
    // order.
    Data taken = std::move(*member);
    items.erase(items.begin() + (member - items.data()));
    return taken;
}

// {"a": 1, "b": {"c": 2, "d": 3}} with {"b": {"d": 4}} laid over it keeps a and c and sets d to 4.
// New members go to the end. Lists are replaced whole, and a null replaces the value instead of
// removing the member.
void Data::Merge(const Data& changes) {
    if (kind != Kind::Record || changes.kind != Kind::Record) {
        *this = changes;
        return;
    }
    // Errors about the merged record as a whole, such as an absent required field, then name the
    // file of the changes. Untouched members keep their own origin.
    origin = changes.origin;
    for (const Data& change : changes.items) {
        if (Data* member = Find(change.key)) {
            member->Merge(change);
        } else {
            items.push_back(change);
        }
    }
}

void AppendJsonString(std::string& out, std::string_view text) {
    // The parameter is unsigned so that bytes from 0x80 up, which belong to UTF-8 sequences, are
    // not taken for control characters. They are copied as they are.
    const auto needsEscape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
    out += '"';
    while (!text.empty()) {
        // Copies the run up to the next character that needs an escape, then that escape: a"b goes
        // out as a, then \" and then b.
        const std::size_t plain = std::ranges::find_if(text, needsEscape) - text.begin();
        out.append(text.data(), plain);
        if (plain == text.size()) break;
        switch (const char c = text[plain]) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += fmt::format("\\u{:04x}", static_cast<int>(c));
        }
        text.remove_prefix(plain + 1);
    }
    out += '"';
}
