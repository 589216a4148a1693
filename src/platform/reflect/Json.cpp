/*
 * Turns JSON text into a Value and back. For reading, the parser's events drive a stack of open
 * containers: each finished value lands in the innermost one, and the outermost value becomes the
 * result. For writing, the Value is first converted to an ordered JSON tree, which is then printed
 * compactly or broken into lines by width. Bad input surfaces as a DataError, not as a return
 * code.
 */
#include "platform/reflect/Json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/resources/Content.h"
#include "platform/resources/Resources.h"

namespace nextstop {
namespace {

using Json = nlohmann::ordered_json;

/// Builds values straight from the parser's events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Value result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        // A Value holds only signed 64-bit integers, so 9223372036854775808 and up become doubles
        // instead of wrapping to negative.
        return number > INT64_MAX ? Add(static_cast<double>(number)) : Add(number);
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(size_t) override { return Open(false); }
    bool start_object(size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }
    bool key(std::string& name) override {
        // The null only holds the place until Add overwrites it with the value that follows the
        // name.
        open_.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view text = error.what();
        // Drops the bracketed exception id ahead of the first space. Without a space, npos + 1 is
        // 0 and the text stays whole.
        throw DataError(fmt::format("{:.200}", text.substr(text.find(' ') + 1)));
    }

private:
    // Values are read, copied and destroyed by recursion.
    static constexpr size_t kDeepest = 128;

    struct Container {
        bool isTable;
        Value::List elements;
        Value::Table members;
    };

    bool Open(bool isTable) {
        // 128 containers may be open at once; the 129th throws.
        if (open_.size() == kDeepest) throw DataError("nested too deeply");
        open_.push_back({isTable});
        return true;
    }

    bool Close() {
        // The container must leave the stack before Add runs, so that Add finds the parent on top.
        Container done = std::move(open_.back());
        open_.pop_back();
        return done.isTable ? Add(std::move(done.members)) : Add(std::move(done.elements));
    }

    bool Add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isTable) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

Json Convert(const Value& value) {
    if (value.IsFlag()) return value.AsFlag();
    // Integers and floats are tested before IsNumber, which accepts them too; an integer sent
    // through a double could lose digits above 2^53.
    if (value.IsInteger()) return value.AsInteger();
    // By way of its shortest text, or 0.1f would be written 0.10000000149011612.
    if (value.IsFloat()) return std::strtod(fmt::to_string(static_cast<float>(value.AsNumber())).c_str(), nullptr);
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsText()) return value.AsText();
    if (value.IsResource()) return value.AsResource()->name;
    // A reference whose target is destroyed matches no later branch and is written as null.
    if (value.IsEntity() && value.AsEntity()) return value.AsEntity()->Id();

    Json json;
    if (value.IsList()) {
        json = Json::array();
        for (const Value& element : value.AsList()) json.push_back(Convert(element));
    } else if (value.IsTable()) {
        json = Json::object();
        for (const auto& [name, member] : value.AsTable()) json[name] = Convert(member);
    }
    return json;
}

std::string OneLine(const Json& json) {
    // Invalid UTF-8 is replaced, where dump would otherwise throw; Value::Reject needs this to
    // quote a bad text.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Readable(const Json& json, size_t indent) {
    constexpr size_t kWidth = 100;
    if (!json.is_structured()) return json.is_number_float() ? fmt::to_string(json.get<double>()) : OneLine(json);

    std::vector<std::string> parts;
    for (const auto& part : json.items()) {
        parts.push_back((json.is_object() ? OneLine(part.key()) + ": " : "") + Readable(part.value(), indent + 2));
    }
    std::string inside = fmt::to_string(fmt::join(parts, ", "));
    // At indent 0, 100 characters stay on one line and 101 are split. A split child is always long
    // enough to split its parent too, so a one-line container never has a line break inside.
    if (indent + inside.size() > kWidth) {
        const std::string newLine = "\n" + std::string(indent, ' ');
        inside = fmt::format("{0}  {1}{0}", newLine, fmt::join(parts, "," + newLine + "  "));
    }
    return json.is_object() ? "{" + inside + "}" : "[" + inside + "]";
}

}  // namespace

Value ParseJson(std::string_view text) {
    Builder builder;
    // The two flags refuse anything after the value and skip comments. The returned bool is not
    // needed because parse_error throws.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.result);
}

Value ReadJsonFile(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    return ReadingAt(file.string(), [&] { return ParseJson(text); });
}

std::string ToJson(const Value& value, JsonLayout layout) {
    return layout == JsonLayout::Readable ? Readable(Convert(value), 0) : OneLine(Convert(value));
}

}  // namespace nextstop
