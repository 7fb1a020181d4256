#include "engine/platform/PrefsFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/base/WriteFile.h"

namespace fs = std::filesystem;

namespace PrefsFile {
namespace {

constexpr int busyMilliseconds = 2000;
// What SQLite may keep beside a file. Left beside another file, these would be played back into it.
constexpr const char* companions[] = {"-journal", "-wal", "-shm"};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

class Database {
public:
    Database(const std::string& file, int flags) {
        sqlite3* opened = nullptr;
        // Absolute, so that no folder's name is taken for a URI.
        const int status = sqlite3_open_v2(fs::absolute(file).c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(status);
        sqlite3_busy_timeout(opened, busyMilliseconds);
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // Whether there is a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    void Put(const std::string& key, const PrefValue& value) {
        const Statement put = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Bind(put, 1, key);
        std::visit([&](const auto& plain) { Bind(put, 2, plain); }, value);
        Step(put);
    }

    void Remove(const std::string& key) {
        const Statement remove = Prepare("DELETE FROM prefs WHERE key = ?");
        Bind(remove, 1, key);
        Step(remove);
    }

private:
    void Bind(const Statement& to, int index, int value) { Check(sqlite3_bind_int(to.get(), index, value)); }
    void Bind(const Statement& to, int index, float value) { Check(sqlite3_bind_double(to.get(), index, value)); }
    void Bind(const Statement& to, int index, const std::string& value) {
        Check(sqlite3_bind_text64(to.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    int Check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
        const char* message = sqlite3_errmsg(connection.get());
        // Our statements are fixed, so a plain error means that the table is not what it should be.
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw Damaged(message);
        throw std::runtime_error(message);
    }

    // Closing rolls back a transaction that was not committed.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

std::string TextAt(const Statement& row, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PrefValue ValueAt(const Statement& row, int column) {
    const int type = sqlite3_column_type(row.get(), column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row.get(), column));
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row.get(), column))) {
        return sqlite3_column_int(row.get(), column);
    }
    return TextAt(row, column);
}

void WriteNew(const std::string& file, const PrefValues& values) {
    Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A half-written draft is thrown away, so it needs no journal.
    database.Run("PRAGMA journal_mode = OFF; BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    for (const auto& [key, value] : values) database.Put(key, value);
    database.Run("COMMIT");
}

}  // namespace

bool Exists(const std::string& file) {
    return fs::exists(file);
}

PrefValues Read(const std::string& file) {
    // Writable where possible, so that a write that was cut short is rolled back.
    Database database(file, SQLITE_OPEN_READWRITE);
    const Statement check = database.Prepare("PRAGMA integrity_check(1)");
    if (!database.Step(check) || TextAt(check, 0) != "ok") throw Damaged("it fails its integrity check");

    PrefValues values;
    const Statement rows = database.Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
    while (database.Step(rows)) values[TextAt(rows, 0)] = ValueAt(rows, 1);
    return values;
}

void Update(const std::string& file, const PrefChanges& changes) {
    Database database(file, SQLITE_OPEN_READWRITE);
    database.Run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) value ? database.Put(key, *value) : database.Remove(key);
    database.Run("COMMIT");
}

void Replace(const std::string& file, const PrefValues& values) {
    const std::string draft = file + ".new";
    fs::remove(draft);
    WriteNew(draft, values);
    for (const char* companion : companions) fs::remove(file + companion);
    if (const std::string problem = PutInPlace(draft, file); !problem.empty()) {
        throw std::runtime_error(fmt::format("{}: {}", file, problem));
    }
}

std::string SetAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file, number);
    }
    // The old name stays until Replace takes it: a crash in between must not look like a first launch.
    std::error_code noLink;
    fs::create_hard_link(file, aside, noLink);
    if (noLink) fs::copy_file(file, aside);
    for (const char* companion : companions) {
        if (fs::exists(file + companion)) fs::rename(file + companion, aside + companion);
    }
    return aside;
}

}  // namespace PrefsFile
