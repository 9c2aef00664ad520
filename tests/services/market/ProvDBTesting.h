#pragma once

// Cards and raw looks into the comparables store for the tests.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "platform/rtl/files/Stream.h"

#include <sqlite3.h>

#include <memory>
#include <string>

namespace provdbtesting {

inline void PutPhoto(TKXDataObject& card, const char* item, const std::string& name, const std::string& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  TKXFile* file = card.GetFile(item);
  file->SetStream(&stream);
  file->ChangeName(name);
}

// A card of a property of the type in the municipality with the usable area.
inline std::unique_ptr<TKXDataClassObject> Card(std::uint32_t type, std::uint32_t municipality, double area) {
  auto card = std::make_unique<TKXDataClassObject>(&DC_DPN_ITEM);
  card->SetDword("Typ nemovitosti", type);
  card->SetDword("Obec", municipality);
  card->SetDouble("Zapocitatelna plocha", area);
  card->SetDouble("Kupni cena", 5'000'000);
  card->SetString("Datum zaznamu", "1.2.2026");
  return card;
}

// The record's whole stream, photos included: equal streams are equal cards.
inline std::string Stream(TKXDataObject& card) {
  TMemoryStream stream;
  card.Write(&stream);
  return stream.Bytes();
}

// One value of a query of the file, through SQLite itself.
inline std::string Query(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
      if (const auto* text = sqlite3_column_text(statement, 0)) value = reinterpret_cast<const char*>(text);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

// Runs a statement on the file through SQLite itself; true when it succeeded.
inline bool Execute(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  bool done = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return done;
}

}  // namespace provdbtesting
