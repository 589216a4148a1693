#pragma once

#include "core/data/DataRecord.h"

namespace nextstop {

/// Coin sums stop at the ends of the range instead of wrapping around.
constexpr int Saturate(int64_t sum) {
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The whole numbers that a field may hold. One outside it, in the database or in the save, is reported and not taken.
struct Range {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    bool Holds(int value) const { return value >= least && value <= most; }
    /// A sum, worked out in 64 bits, held to the range: the nearest end when it falls outside.
    int Nearest(int64_t sum) const { return static_cast<int>(std::clamp<int64_t>(sum, least, most)); }
    /// "must be at least 0, not -5".
    std::string Refusal(int value) const;
};

namespace detail {

/// The saved value of `key` when it is an integer in `range`. Another integer is reported, and `value` kept.
void Load(const std::string& key, int& value, Range range);

// The preference encodings. A saved value of another kind leaves `value` alone.
void Load(const std::string& key, float& value);
void Load(const std::string& key, bool& value);
void Load(const std::string& key, std::string& value);
void Save(const std::string& key, int value);
void Save(const std::string& key, float value);
void Save(const std::string& key, bool value);
void Save(const std::string& key, const std::string& value);
/// The saved item key, when there is one and it names an item of that schema.
std::optional<std::string> LoadItemKey(const std::string& key, const std::string& schema);

template <std::derived_from<DataRecord> T>
void Load(const std::string& key, std::shared_ptr<T>& record) {
    const auto saved = LoadItemKey(key, TypeName(typeid(T)));
    if (saved && (!record || record->Key != *saved)) record = FromValue<std::shared_ptr<T>>(*saved);
}

template <std::derived_from<DataRecord> T>
void Save(const std::string& key, const std::shared_ptr<T>& record) {
    Save(key, record ? record->Key : "");
}

}  // namespace detail

/// A record field that reads like a T and saves itself at once when assigned a different value. Colours and lists are
/// never saved.
template <class T>
class Saved : public RecordField {
public:
    using RecordField::RecordField;
    Saved(DataRecord& record, const char* name, Range range) requires std::same_as<T, int> : RecordField(record, name),
                                                                                             range_(range) {}
    virtual ~Saved() = default;

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }
    /// For references: `car.nowpaint->resouce`.
    const T& operator->() const { return value_; }

    Saved& operator=(const T& value) {
        if (value == value_) return *this;
        value_ = value;
        if constexpr (requires { detail::Save(std::string(), value); }) {
            if (CanSave()) detail::Save(PreferenceKey(), value_);
        }
        return *this;
    }
    void Assign(const Value& value) override { *this = Checked(value); }
    /// Coins earned or spent stop at the ends of the field's range, so no sum can wrap around or leave it.
    Saved& operator+=(int64_t amount) requires std::same_as<T, int> { return *this = range_.Nearest(value_ + amount); }
    Saved& operator-=(int64_t amount) requires std::same_as<T, int> { return *this = range_.Nearest(value_ - amount); }
    /// Narrows the values that the database and the save may hold; for a record whose field means less than the
    /// interface's.
    void Hold(Range range) requires std::same_as<T, int> { range_ = range; }

protected:
    T value_{};

private:
    /// Throws DataError on a value of another kind, or out of the range.
    T Checked(const Value& value) const {
        T read = FromValue<T>(value);
        if constexpr (std::same_as<T, int>) {
            if (!range_.Holds(read)) throw DataError(range_.Refusal(read));
        }
        return read;
    }
    void ReadDefault(const Value& value) override { value_ = Checked(value); }
    void ReadSaved() override {
        if constexpr (std::same_as<T, int>) {
            detail::Load(PreferenceKey(), value_, range_);
        } else if constexpr (requires { detail::Load(std::string(), value_); }) {
            detail::Load(PreferenceKey(), value_);
        }
    }
    Value Write() const override { return ToValue(value_); }

    [[no_unique_address]] std::conditional_t<std::same_as<T, int>, Range, std::monostate> range_{};
};

/// A text that holds the key of an item of one schema. A saved key that names none is ignored.
class SavedItemKey : public Saved<std::string> {
public:
    SavedItemKey(DataRecord& record, const char* name, const char* schema) : Saved(record, name), schema_(schema) {}
    using Saved::operator=;
    /// Only the key of an item of its schema.
    void Assign(const Value& value) override;

private:
    void ReadSaved() override { value_ = detail::LoadItemKey(PreferenceKey(), schema_).value_or(value_); }

    const char* schema_;
};

}  // namespace nextstop
