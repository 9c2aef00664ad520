#include "services/market/store/ProvDBSchema.h"

#include "core/errors/KXException.h"
#include "services/market/store/ProvDBRecord.h"
#include "services/market/store/SqliteStatement.h"

#include <sqlite3.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

// Migration n brings the store from version n - 1 to n. Never change a step once released:
// a new version appends one.
const char* const kMigrations[] = {
    // 1: the cards with the searched items as columns and the whole card (without photos) in the
    // record stream; the photos by slot (0 "Main foto", 1-6 "Foto 1"-"Foto 6"). AUTOINCREMENT
    // keeps an id once given from ever naming another card: attachment pages refer to it.
    "CREATE TABLE nemovitost ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "typ INTEGER NOT NULL, druh INTEGER NOT NULL,"
    "region INTEGER NOT NULL, okres INTEGER NOT NULL, obec INTEGER NOT NULL, ku INTEGER NOT NULL,"
    "ulice TEXT NOT NULL, ulice_hledani TEXT NOT NULL, cislo TEXT NOT NULL,"
    "konstrukce INTEGER NOT NULL, stav INTEGER NOT NULL, pripojky INTEGER NOT NULL, pocet INTEGER NOT NULL,"
    "uzitna_plocha REAL, zastavena_plocha REAL, plocha_pozemku REAL,"
    "kupni_cena REAL, obvykla_cena REAL, datum TEXT NOT NULL, zaznam BLOB NOT NULL);"
    "CREATE TABLE foto ("
    "nemovitost INTEGER NOT NULL, slot INTEGER NOT NULL CHECK (slot BETWEEN 0 AND 6),"
    "nazev TEXT NOT NULL, data BLOB NOT NULL, PRIMARY KEY (nemovitost, slot)) WITHOUT ROWID;"
    "CREATE INDEX nemovitost_typ_misto ON nemovitost (typ, obec, ku);",
};
constexpr int kMigrationCount = int(std::size(kMigrations));
static_assert(kMigrationCount == kProvDBVersion);

using MasterRow = std::tuple<AnsiString, AnsiString, AnsiString, AnsiString>;

std::vector<MasterRow> MasterRows(sqlite3* db) {
  TSqliteStatement rows(db, "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name");
  std::vector<MasterRow> result;
  while (rows.Step()) result.emplace_back(rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3));
  return result;
}

// sqlite_master as our migrations leave it at the version.
std::vector<MasterRow> ExpectedMasterRows(int version) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
  if (!raw) throw EKXException("SQLite");
  for (int step = 0; step < version; ++step) SqliteExec(raw, kMigrations[step]);
  return MasterRows(raw);
}

bool QuickCheckPasses(sqlite3* db) {
  TSqliteStatement check(db, "PRAGMA quick_check");
  return check.Step() && check.Text(0) == "ok" && !check.Step();
}

bool PhotosWithinLimit(sqlite3* db) {
  TSqliteStatement largest(db, "SELECT ifnull(max(length(data)), 0) FROM foto");
  return largest.Step() && largest.Integer(0) <= kProvDBMaxPhotoBytes;
}

}  // namespace

void SecureProvDBConnection(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  SqliteExec(db, "PRAGMA cell_size_check = ON");
  SqliteExec(db, "PRAGMA synchronous = FULL");
  // A search reads many cards with their main photos: up to 64 MiB of the file stay in memory,
  // so that searching again reads nothing twice.
  SqliteExec(db, "PRAGMA cache_size = -65536");
}

int ProvDBUserVersion(sqlite3* db) {
  TSqliteStatement version(db, "PRAGMA user_version");
  return version.Step() ? int(version.Integer(0)) : 0;
}

void MigrateProvDB(sqlite3* db) {
  for (int version = ProvDBUserVersion(db); version < kMigrationCount; ++version) {
    TSqliteTransaction transaction(db);
    SqliteExec(db, kMigrations[version]);
    // The version is our own number: no outside text reaches this statement.
    SqliteExec(db, ("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
    transaction.Commit();
  }
}

bool ProvDBStructureIsSound(sqlite3* db) {
  try {
    if (!QuickCheckPasses(db)) return false;
    const int version = ProvDBUserVersion(db);
    if (version < 0 || version > kProvDBVersion) return false;
    return MasterRows(db) == ExpectedMasterRows(version) && (version == 0 || PhotosWithinLimit(db));
  } catch (const Exception&) {
    return false;
  }
}

bool ProvDBRecordsAreSound(sqlite3* db) {
  try {
    TSqliteStatement cards(db, "SELECT zaznam FROM nemovitost");
    while (cards.Step())
      if (!ReadProvDBRecord(cards.Blob(0), cards.Bytes(0))) return false;
    return true;
  } catch (const Exception&) {
    return false;
  }
}
