/*
 * Reads the table that ties a screen id to its template path and flags, and edits its rows in
 * place. Load builds the object from the root value of the file and gives null when there is no
 * file to read.
 */
#include "ui/stack/WidgetDatabase.h"

#include "core/util/CorvialMethod.h"
#include "platform/reflect/DataFile.h"

namespace nextstop {

void WidgetData::Describe(Description<WidgetData>& d) {
    d.Field("Id", &WidgetData::Id)
        .Field("perfabPath", &WidgetData::perfabPath)
        .Field("PoolOnLoad", &WidgetData::PoolOnLoad)
        .Field("dialogWidget", &WidgetData::dialogWidget);
}

void WidgetDatabase::Describe(Description<WidgetDatabase>& d) {
    d.Field("database", &WidgetDatabase::database);
    d.Method("Add", &WidgetDatabase::Add)
        .Method("Remove", &WidgetDatabase::Remove)
        .Method("RemoveAt", &WidgetDatabase::RemoveAt)
        .Method("COUNT", &WidgetDatabase::COUNT)
        .Method("GameUI", &WidgetDatabase::GameUI)
        .Method("GetDatabase", &WidgetDatabase::GetDatabase)
        .Method("SortAlphabeticallyAtoZ", &WidgetDatabase::SortAlphabeticallyAtoZ);
}

std::shared_ptr<WidgetDatabase> WidgetDatabase::Load(const std::string& path) {
    const auto file = DataFile::Load(path);
    return file ? std::make_shared<WidgetDatabase>(FromValue<WidgetDatabase>(file->root)) : nullptr;
}

// Takes out the first row equal in all four fields. With three rows and no match, find gives the
// end, the index is 3, and RemoveAt ignores it as out of range.
void WidgetDatabase::Remove(const WidgetData& row) {
    RemoveAt(static_cast<int>(std::ranges::find(database, row) - database.begin()));
}

void WidgetDatabase::RemoveAt(int index) {
    if (index >= 0 && index < COUNT()) database.erase(database.begin() + index);
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // Orders by the name of the id, not its number. Being stable, it keeps rows with the same id
    // in their order, and lookups by id take the first.
    std::ranges::stable_sort(database, CorvialMethod::NameComesBefore,
                             [](const WidgetData& row) { return EnumName(row.Id); });
}

}  // namespace nextstop
