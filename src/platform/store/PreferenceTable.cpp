#include "platform/store/PreferenceTable.h"

#include <sqlite3.h>

#include <utility>

namespace nextstop {
namespace {

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so one that does not compile has met somebody else's table.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedSave(sqlite3_errmsg(database));
    }
    throw std::runtime_error(sqlite3_errmsg(database));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True while there is a row.
    bool Step() { return Check(database_, sqlite3_step(statement_)) == SQLITE_ROW; }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
    }

    std::optional<PreferenceValue> Value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_TEXT: return Text(column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            case SQLITE_INTEGER:
                if (const auto number = sqlite3_column_int64(statement_, column); std::in_range<int>(number)) {
                    return static_cast<int>(number);
                }
        }
        return std::nullopt;
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

PreferenceTable::PreferenceTable(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    Check(opened, result);
    Statement(opened, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID").Step();
}

PreferenceValues PreferenceTable::Read() {
    if (Statement check(database_.get(), "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw DamagedSave("it fails its integrity check");
    }
    PreferenceValues values;
    for (Statement rows(database_.get(), "SELECT key, value FROM preferences"); rows.Step();) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void PreferenceTable::Write(const PreferenceValues& values, const std::set<std::string>& keys) {
    // A failure leaves the transaction open; closing the database, as the caller then does, rolls it back.
    Statement(database_.get(), "BEGIN IMMEDIATE").Step();
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        Statement row(database_.get(), found == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                             : "REPLACE INTO preferences (key, value) VALUES (?, ?)");
        row.Bind(1, key);
        if (found != values.end()) std::visit([&](const auto& value) { row.Bind(2, value); }, found->second);
        row.Step();
    }
    Statement(database_.get(), "COMMIT").Step();
}

}  // namespace nextstop
