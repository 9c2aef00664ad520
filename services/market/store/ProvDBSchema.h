#pragma once

#include <cstdint>

struct sqlite3;

// The comparables store's schema ("PorovDB.dat", docs/market.md): its version in
// PRAGMA user_version, the ordered migrations that build it, and the checks that a file
// copied or imported from elsewhere is our store and nothing more.

inline constexpr int kProvDBVersion = 1;
// The largest photo the store holds or reads.
inline constexpr std::int64_t kProvDBMaxPhotoBytes = 10 * 1024 * 1024;

// Switches the connection to its safe settings before anything of the file is read: defensive
// mode, an untrusted schema, no extensions, the rollback journal and full synchronisation.
void SecureProvDBConnection(sqlite3* db);

int ProvDBUserVersion(sqlite3* db);

// Runs the migrations after the store's version up to ours, each in one transaction that also
// raises user_version.
void MigrateProvDB(sqlite3* db);

// Whether the file is a sound store of our version or an older one: PRAGMA quick_check passes,
// sqlite_master holds exactly what our migrations make at its version (no foreign tables,
// triggers or views) and no photo exceeds the limit.
bool ProvDBStructureIsSound(sqlite3* db);

// Whether every stored card reads back through the data model's checked reader as a
// "DC_DPN_ITEM".
bool ProvDBRecordsAreSound(sqlite3* db);
