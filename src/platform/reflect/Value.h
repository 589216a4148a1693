#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/app/Errors.h"
#include "platform/reflect/Ref.h"

namespace nextstop {

class Resource;

/// Anything that a field can hold or an operation can take: JSON's kinds, plus entities and resources.
class Value {
public:
    using List = std::vector<Value>;
    /// Named members, in the order written.
    using Table = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(std::nullptr_t) : Value() {}
    Value(bool flag);
    template <std::integral T>
    Value(T number) : Value(static_cast<int64_t>(number)) {}
    Value(int64_t number);
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(List list);
    Value(Table table);
    /// Null for none.
    Value(const Entity* entity);
    Value(std::shared_ptr<Resource> resource);

    // Out of line: every component would otherwise compile the whole variant again.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsFlag() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<int64_t>(); }
    bool IsFloat() const { return Holds<float>(); }
    bool IsNumber() const { return IsInteger() || IsFloat() || Holds<double>(); }
    bool IsText() const { return Holds<std::string>(); }
    bool IsList() const { return Holds<List>(); }
    bool IsTable() const { return Holds<Table>(); }
    bool IsEntity() const { return Holds<Ref<Entity>>(); }
    bool IsResource() const { return Holds<std::shared_ptr<Resource>>(); }

    // Each throws DataError when the value is of another kind.
    bool AsFlag() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Table& AsTable() const;
    Entity* AsEntity() const;
    const std::shared_ptr<Resource>& AsResource() const;

    /// A table's member, or null when there is none of that name.
    const Value* Find(std::string_view name) const;
    /// Throws DataError when the member or element is missing.
    const Value& operator[](std::string_view name) const;
    const Value& operator[](size_t index) const;
    /// Adds or replaces a member; a null value becomes a table first.
    void Set(std::string_view name, Value value);

    /// Numbers are equal across their kinds.
    bool operator==(const Value& other) const;

    /// Throws DataError: "expected <what>, found <this value>".
    [[noreturn]] void Reject(std::string_view what) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(data_);
    }
    template <class T>
    const T& As(std::string_view what) const;

    std::variant<std::monostate, bool, int64_t, float, double, std::string, List, Table, Ref<Entity>,
                 std::shared_ptr<Resource>>
        data_;
};

}  // namespace nextstop
