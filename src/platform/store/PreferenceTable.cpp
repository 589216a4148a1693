#include "platform/store/PreferenceTable.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <array>
#include <bit>
#include <fstream>
#include <utility>

namespace nextstop {
namespace {

/// The version of a save whose every row has been written with its check.
constexpr int kCheckedVersion = 1;
/// How every SQLite database begins.
constexpr char kHeader[] = "SQLite format 3";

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
    void Bind(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }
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

    bool IsNull(int column) { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

    std::optional<int64_t> Integer(int column) {
        if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER) return std::nullopt;
        return sqlite3_column_int64(statement_, column);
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

constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

uint32_t Crc(uint32_t crc, std::string_view bytes) {
    for (const char byte : bytes) crc = kCrcTable[(crc ^ static_cast<uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return crc;
}

/// Four bytes, lowest first, so that the check does not depend on the machine.
std::string Bytes(uint32_t word) {
    return {static_cast<char>(word), static_cast<char>(word >> 8), static_cast<char>(word >> 16),
            static_cast<char>(word >> 24)};
}

}  // namespace

int64_t PreferenceTable::CheckOf(std::string_view key, const PreferenceValue& value) {
    uint32_t crc = Crc(~0u, key);
    crc = Crc(crc, std::string_view("\0", 1));
    crc = std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::same_as<T, int>) return Crc(Crc(crc, "i"), Bytes(static_cast<uint32_t>(held)));
            if constexpr (std::same_as<T, float>) return Crc(Crc(crc, "f"), Bytes(std::bit_cast<uint32_t>(held)));
            if constexpr (std::same_as<T, std::string>) return Crc(Crc(crc, "t"), held);
        },
        value);
    return ~crc;
}

PreferenceTable::PreferenceTable(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    // SQLite takes a short file for an empty database and writes a new one over it, so the player's bytes would be
    // gone.
    if (std::ifstream found(file, std::ios::binary); found) {
        std::array<char, sizeof kHeader> header{};
        found.read(header.data(), header.size());
        if (found.gcount() > 0 &&
            std::string_view(header.data(), header.size()) != std::string_view(kHeader, sizeof kHeader)) {
            throw DamagedSave("it is not a database");
        }
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    Check(opened, result);
}

PreferenceRows PreferenceTable::Read() {
    if (Statement check(database_.get(), "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw DamagedSave("it fails its integrity check");
    }
    PreferenceRows read;
    if (!Statement(database_.get(), "SELECT 1 FROM sqlite_schema WHERE name = 'preferences'").Step()) return read;
    // A save from before the checks is read as it stands: the column is added when the save can be written.
    const char* select =
        HasChecks() ? "SELECT key, value, checksum FROM preferences" : "SELECT key, value, NULL FROM preferences";
    for (Statement rows(database_.get(), select); rows.Step();) {
        std::string key = rows.Text(0);
        auto value = rows.Value(1);
        if (rows.IsNull(2)) {
            if (!value) continue;
            read.unchecked.push_back(key);
        } else if (!value || rows.Integer(2) != CheckOf(key, *value)) {
            read.failing.push_back(std::move(key));
            continue;
        }
        read.values.emplace(std::move(key), std::move(*value));
    }
    // Only a save that no game with checks has written may hold rows without them; in any other, a row whose check
    // is gone has lost it to damage.
    Statement version(database_.get(), "PRAGMA user_version");
    const bool checked = read.unchecked.size() < read.values.size() || !read.failing.empty() ||
                         (version.Step() && version.Integer(0).value_or(0) >= kCheckedVersion);
    if (checked) {
        for (std::string& key : std::exchange(read.unchecked, {})) {
            read.values.erase(key);
            read.failing.push_back(std::move(key));
        }
    }
    return read;
}

bool PreferenceTable::HasChecks() {
    return Statement(database_.get(), "SELECT 1 FROM pragma_table_info('preferences') WHERE name = 'checksum'").Step();
}

void PreferenceTable::Write(const PreferenceValues& values, const std::set<std::string>& keys) {
    // A failure leaves the transaction open; closing the database, as the caller then does, rolls it back.
    Statement(database_.get(), "BEGIN IMMEDIATE").Step();
    Statement(database_.get(),
              "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value, checksum) WITHOUT ROWID")
        .Step();
    if (!HasChecks()) Statement(database_.get(), "ALTER TABLE preferences ADD COLUMN checksum").Step();
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        Statement row(database_.get(), found == values.end()
                                           ? "DELETE FROM preferences WHERE key = ?"
                                           : "REPLACE INTO preferences (key, value, checksum) VALUES (?, ?, ?)");
        row.Bind(1, key);
        if (found != values.end()) {
            std::visit([&](const auto& value) { row.Bind(2, value); }, found->second);
            // SQLite keeps a NaN as null, which reads back as no value, so it gets no check to fail.
            const auto* real = std::get_if<float>(&found->second);
            if (!real || !std::isnan(*real)) row.Bind(3, CheckOf(key, found->second));
        }
        row.Step();
    }
    Statement(database_.get(), fmt::format("PRAGMA user_version = {}", kCheckedVersion).c_str()).Step();
    Statement(database_.get(), "COMMIT").Step();
}

}  // namespace nextstop
