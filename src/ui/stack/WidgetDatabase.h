#pragma once

#include "platform/reflect/Description.h"
#include "ui/stack/WidgetName.h"

namespace nextstop {

struct WidgetData {
    static void Describe(Description<WidgetData>& d);

    WidgetName Id = WidgetName::None;
    std::string perfabPath;  ///< its template
    /// Kept hidden when it leaves the stack, for the next push.
    bool PoolOnLoad = false;
    /// A dialog pushed over a dialog takes its place.
    bool dialogWidget = false;

    bool operator==(const WidgetData&) const = default;
};

/// Which template each screen of the stack comes from: a file under content/data/.
class WidgetDatabase : public Resource {
public:
    static std::shared_ptr<WidgetDatabase> Load(const std::string& path);
    static void Describe(Description<WidgetDatabase>& d);

    std::vector<WidgetData> database;

    void Add(const WidgetData& row) { database.push_back(row); }
    void Remove(const WidgetData& row);
    void RemoveAt(int index);
    int COUNT() const { return static_cast<int>(database.size()); }
    const WidgetData& GameUI(int index) const { return database.at(index); }
    const std::vector<WidgetData>& GetDatabase() const { return database; }
    void SortAlphabeticallyAtoZ();
};

}  // namespace nextstop
