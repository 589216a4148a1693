#pragma once

#include "platform/reflect/Codec.h"

namespace nextstop {

class RecordField;

/// An item of the game database with the player's saved values laid over it. Every lookup builds a new record.
class DataRecord {
public:
    DataRecord() = default;
    /// Only names the item: nothing is read.
    explicit DataRecord(std::string key) : Key(std::move(key)) {}
    DataRecord(const DataRecord&) = delete;
    virtual ~DataRecord() = default;

    /// Empty when the item was not found.
    std::string Key;

    /// Takes the item's fields, when given, and then the saved values.
    virtual void LoadFromDict(const std::string& key, const Value* fields);
    virtual void LoadFromSavedData(const std::string& key);
    void SetNullDataState() { Key.clear(); }

    /// All fields by name, with references as keys.
    Value ToTable() const;
    /// The field that saves itself under that preference key ("UserData_money"), or null.
    RecordField* FieldSavedAs(std::string_view preferenceKey) const;

private:
    friend class RecordField;

    std::vector<RecordField*> fields_;
};

/// One field of a record. It signs itself up with the record as it is constructed.
class RecordField {
public:
    RecordField(DataRecord& record, const char* name) : record_(record), name_(name) { record.fields_.push_back(this); }
    RecordField(const RecordField&) = delete;

    /// As the game's own assignments do: the value is saved at once. Throws DataError on a value that does not fit.
    virtual void Assign(const Value& value) = 0;

protected:
    ~RecordField() = default;

    /// "car3_isunlcok".
    std::string PreferenceKey() const { return record_.Key + "_" + name_; }
    /// A record whose item is missing has nowhere to save.
    bool CanSave() const { return !record_.Key.empty(); }

private:
    friend class DataRecord;

    virtual void ReadDefault(const Value& value) = 0;
    virtual void ReadSaved() = 0;
    virtual Value Write() const = 0;

    DataRecord& record_;
    const char* name_;
};

/// Fills `record` from the item `key`. For a missing item it logs an error, empties the Key and returns false.
bool BuildRecord(DataRecord& record, const std::string& key, const std::type_info& type);

/// By item key.
template <std::derived_from<DataRecord> T>
struct Codec<std::shared_ptr<T>> {
    static constexpr auto kKind = Shape::Kind::Text;
    static Value Write(const std::shared_ptr<T>& record) { return record ? Value(record->Key) : Value(); }
    static void Read(const Value& value, std::shared_ptr<T>& record, const Resolver&) {
        record = value.IsNull() ? nullptr : std::make_shared<T>();
        if (record) BuildRecord(*record, value.AsText(), typeid(T));
    }
};

}  // namespace nextstop
