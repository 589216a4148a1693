/*
 * Holds one value of several kinds in a variant and hands it out through checked accessors. These
 * share one template that throws through Reject on the wrong kind, and the lookups build on
 * AsTable and AsList, so they throw likewise. Number kinds convert into each other where an
 * accessor allows it. Floats are kept apart from doubles, which matters to comparison and to how
 * ToJson writes them.
 */
#include "platform/reflect/Value.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/reflect/Json.h"

namespace nextstop {

Value::Value() = default;
Value::Value(bool flag) : data_(flag) {}
Value::Value(int64_t number) : data_(number) {}
Value::Value(float number) : data_(number) {}
Value::Value(double number) : data_(number) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Table table) : data_(std::move(table)) {}

Value::Value(const Entity* entity) {
    // Without an entity the Value stays null, so IsEntity is false for it.
    if (entity) data_ = Ref<Entity>(const_cast<Entity*>(entity));
}

Value::Value(std::shared_ptr<Resource> resource) {
    if (resource) data_ = std::move(resource);
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
const T& Value::As(std::string_view what) const {
    if (!Holds<T>()) Reject(what);
    return std::get<T>(data_);
}

bool Value::AsFlag() const {
    return As<bool>("true or false");
}

int64_t Value::AsInteger() const {
    if (IsNumber() && !IsInteger()) {
        const double number = AsNumber();
        // 3.0 is taken as 3, while 3.5 falls through and is rejected. NaN fails the first test;
        // 2^63 and infinity fail the second, which keeps the cast in range.
        if (number == std::trunc(number) && std::abs(number) < 0x1p63) return static_cast<int64_t>(number);
    }
    return As<int64_t>("a whole number");
}

double Value::AsNumber() const {
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(data_));
    return IsFloat() ? std::get<float>(data_) : As<double>("a number");
}

const std::string& Value::AsText() const {
    return As<std::string>("a text");
}

const Value::List& Value::AsList() const {
    return As<List>("a list");
}

const Value::Table& Value::AsTable() const {
    return As<Table>("named members");
}

// Gives null once the target is destroyed, though IsEntity stays true.
Entity* Value::AsEntity() const {
    return As<Ref<Entity>>("an object or a component");
}

const std::shared_ptr<Resource>& Value::AsResource() const {
    return As<std::shared_ptr<Resource>>("a resource");
}

// Searches in order and returns the first match. The pointer lasts only until the table changes.
const Value* Value::Find(std::string_view name) const {
    for (const auto& [key, member] : AsTable()) {
        if (key == name) return &member;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view name) const {
    if (const Value* member = Find(name)) return *member;
    throw DataError(fmt::format("\"{}\" is missing", name));
}

const Value& Value::operator[](size_t index) const {
    // Index 1 of a one-entry list gives "expected at least 2 entries".
    if (index >= AsList().size()) Reject(fmt::format("at least {} entries", index + 1));
    return AsList()[index];
}

void Value::Set(std::string_view name, Value value) {
    if (IsNull()) data_ = Table();
    // Find rejects anything but a table, so the std::get below cannot fail.
    if (const Value* member = Find(name)) {
        *const_cast<Value*>(member) = std::move(value);
    } else {
        std::get<Table>(data_).emplace_back(name, std::move(value));
    }
}

bool Value::operator==(const Value& other) const {
    if (IsFloat() != other.IsFloat() && IsNumber() && other.IsNumber()) {
        // Narrowing both sides makes 0.1f equal to 0.1; widened, the float would be
        // 0.10000000149011612.
        return static_cast<float>(AsNumber()) == static_cast<float>(other.AsNumber());
    }
    if (IsInteger() != other.IsInteger() && IsNumber() && other.IsNumber()) return AsNumber() == other.AsNumber();
    // Tables are compared in order, so the same members in another order are unequal.
    return data_ == other.data_;
}

void Value::Reject(std::string_view what) const {
    throw DataError(fmt::format("expected {}, found {:.60}", what, ToJson(*this)));
}

}  // namespace nextstop
