/*
 * Fills records from the game database and then from the player's saved values, by walking the
 * fields that signed up with each record. BuildRecord is the way in for lookups by key.
 */
#include "core/data/DataRecord.h"

#include "core/data/GameDataExtensions.h"

namespace nextstop {

void DataRecord::LoadFromDict(const std::string& key, const Value* fields) {
    // Set before any field is read, because the fields build their preference keys from it.
    Key = key;
    for (RecordField* field : fields_) {
        const Value* value = fields ? fields->Find(field->name_) : nullptr;
        if (value) {
            Guarded(fmt::format("{}: {}.{}", GameDataExtensions::Store().FileName(), key, field->name_),
                    [&] { field->ReadDefault(*value); });
        }
    }
    // Comes last so that saved values win over the defaults. A field found in neither place is not
    // touched by the loop above.
    LoadFromSavedData(key);
}

void DataRecord::LoadFromSavedData(const std::string& key) {
    Key = key;
    for (RecordField* field : fields_) field->ReadSaved();
}

Value DataRecord::ToTable() const {
    Value::Table table{{"Key", Key}};
    for (const RecordField* field : fields_) table.emplace_back(field->name_, field->Write());
    return table;
}

RecordField* DataRecord::FieldSavedAs(std::string_view preferenceKey) const {
    const auto found = std::ranges::find_if(
        fields_, [&](const RecordField* field) { return field->CanSave() && field->PreferenceKey() == preferenceKey; });
    return found == fields_.end() ? nullptr : *found;
}

bool BuildRecord(DataRecord& record, const std::string& key, const std::type_info& type) {
    const Value* fields = GameDataExtensions::Store().ItemFields(key);
    record.LoadFromDict(key, fields);
    if (!fields) {
        // Done after loading, which had set the Key. From here on the fields count as unable to
        // save.
        record.SetNullDataState();
        Log::Error("The game database {} has no {} \"{}\"", GameDataExtensions::Store().FileName(), TypeName(type),
                   key);
    }
    return fields != nullptr;
}

}  // namespace nextstop
