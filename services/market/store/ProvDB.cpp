/*
 * Reads and writes cards in a SQLite file, each as a row of search columns plus a record blob,
 * with the photos in a second table. Opening inspects an existing file first, which decides
 * whether it is used, opened read-only or set aside for a new one; db_ takes the handle only at
 * the end. Insert, Update and Delete check that the store is writable and work in one transaction,
 * on which WriteColumns and WritePhotos rely. Search returns cards without photos, LoadDetail adds
 * them.
 */
#include "services/market/store/ProvDB.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/errors/KXException.h"
#include "services/market/store/ProvDBRecord.h"
#include "services/market/store/ProvDBSchema.h"
#include "services/market/store/ProvDBSearch.h"
#include "services/market/store/SqliteStatement.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

// SQLite's handle, closed however the scope ends.
class TSqliteConnection {
 public:
  TSqliteConnection(const AnsiString& path, int flags) {
    // SQLite can hand back a handle even when opening fails, so it is closed here too; Get() then
    // gives null.
    if (sqlite3_open_v2(NativePath(path).c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      sqlite3_close(db_);
      db_ = nullptr;
      return;
    }
    sqlite3_extended_result_codes(db_, 1);
    SecureProvDBConnection(db_);
  }
  ~TSqliteConnection() { sqlite3_close(db_); }
  TSqliteConnection(const TSqliteConnection&) = delete;
  TSqliteConnection& operator=(const TSqliteConnection&) = delete;
  sqlite3* Get() const { return db_; }
  sqlite3* Release() { return std::exchange(db_, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

enum class FileState : std::uint8_t { Sound, Newer, Damaged };

// What the file at the path holds. It is opened for writing, so that a transaction a killed
// program left in the journal is rolled back first.
FileState InspectStoreFile(const AnsiString& path) {
  try {
    TSqliteConnection file(path, SQLITE_OPEN_READWRITE);
    if (!file.Get()) return FileState::Damaged;
    // Asked before the structure check, which refuses versions above ours and would make a newer
    // store count as damaged and be set aside.
    if (ProvDBUserVersion(file.Get()) > kProvDBVersion) return FileState::Newer;
    return ProvDBStructureIsSound(file.Get()) ? FileState::Sound : FileState::Damaged;
  } catch (const Exception&) {
    return FileState::Damaged;
  }
}

// An empty item is stored as 0 because the columns are NOT NULL, so in them empty and a real 0
// look alike.
std::int64_t DwordColumn(TKXDataObject& card, const char* item) {
  const std::uint32_t value = card.GetDword(item);
  return value == kEmptyDword ? 0 : value;
}

std::int64_t ByteColumn(TKXDataObject& card, const char* item) {
  const std::uint8_t value = card.GetByte(item);
  return value == kEmptyByte ? 0 : value;
}

// Prices pass through here as well as areas. NaN marks an empty item and becomes NULL, which these
// columns allow.
void BindArea(TSqliteStatement& statement, int index, double value) {
  if (std::isnan(value))
    statement.BindNull(index);
  else
    statement.Bind(index, value);
}

// A flat and a non-residential unit count by their floor, the others by their flats.
std::int64_t CountColumn(TKXDataObject& card) {
  const std::uint32_t type = card.GetDword("Typ nemovitosti");
  // atoi reads the leading number only: "3. patro" counts as 3, text without one as 0.
  if (type == 2 || type == 3) return std::atoi(card.GetString("Podlazi").c_str());
  return DwordColumn(card, "Pocet bytu");
}

// Insert and Update share this text. The numbers must match the indexes bound in WriteColumns, and
// ?21 is left for the id in their WHERE.
const char kColumns[] =
    "typ = ?1, druh = ?2, region = ?3, okres = ?4, obec = ?5, ku = ?6, ulice = ?7, ulice_hledani = ?8, cislo = ?9,"
    " konstrukce = ?10, stav = ?11, pripojky = ?12, pocet = ?13, uzitna_plocha = ?14, zastavena_plocha = ?15,"
    " plocha_pozemku = ?16, kupni_cena = ?17, obvykla_cena = ?18, datum = ?19, zaznam = ?20";

void FillPhoto(TKXFile& file, const TSqliteStatement& row, int nameColumn, int dataColumn) {
  if (std::int64_t(row.Bytes(dataColumn)) > kProvDBMaxPhotoBytes) return;
  TMemoryStream stream;
  if (row.Bytes(dataColumn)) stream.WriteBuffer(row.Blob(dataColumn), row.Bytes(dataColumn));
  file.SetStream(&stream);
  file.ChangeName(cp1250::FromUtf8(row.Text(nameColumn)));
}

}  // namespace

TProvDB::TProvDB(const AnsiString& path) : path_(path) { Open(); }

TProvDB::~TProvDB() { sqlite3_close(db_); }

void TProvDB::Open() {
  std::error_code error;
  const bool exists = std::filesystem::exists(NativePath(path_), error);
  // A missing file passes as Sound, so that it goes on to be created and migrated from version 0.
  const FileState state = exists ? InspectStoreFile(path_) : FileState::Sound;
  if (state == FileState::Damaged) {
    const AnsiString aside = (std::filesystem::path(NativePath(path_)).parent_path() / kProvDBDamagedName).string();
    if (filesys::MoveFile(path_, FromNativePath(aside), true) != 0)
      throw EKXException("Poškozenou databázi porovnatelných nemovitostí nelze odložit."_cp);
    // SQLite would take a journal left beside the old file for the new one's and roll it back into
    // it.
    filesys::DeleteFile(path_ + "-journal");
    opening_ = Opening::Recreated;
  }
  const int flags = state == FileState::Newer ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  TSqliteConnection connection(path_, flags);
  if (!connection.Get()) throw EKXException("Databázi porovnatelných nemovitostí nelze otevřít."_cp);
  if (state == FileState::Newer) {
    opening_ = Opening::ReadOnly;
  } else {
    // With a rollback journal a commit ends up in the main file itself, so a copy of that one file
    // holds the whole store.
    SqliteExec(connection.Get(), "PRAGMA journal_mode = DELETE");
    MigrateProvDB(connection.Get());
  }
  // Handed over last: if a step above throws, ~TProvDB does not run, and the local connection
  // closes the handle.
  db_ = connection.Release();
}

void TProvDB::RequireWritable() const {
  if (IsReadOnly())
    throw EKXException("Databáze porovnatelných nemovitostí je uložena novější verzí programu a nelze ji měnit."_cp);
}

void TProvDB::WriteColumns(TSqliteStatement& statement, const TKXDataObject& card_, const AnsiString& record) {
  auto& card = const_cast<TKXDataObject&>(card_);
  const AnsiString street = card.GetString("Nemovitost.Ulice").c_str();
  statement.Bind(1, DwordColumn(card, "Typ nemovitosti"));
  statement.Bind(2, DwordColumn(card, "Druh nemovitosti"));
  statement.Bind(3, ByteColumn(card, "Region"));
  statement.Bind(4, ByteColumn(card, "Okres"));
  statement.Bind(5, DwordColumn(card, "Obec"));
  statement.Bind(6, DwordColumn(card, "KU"));
  statement.Bind(7, cp1250::ToUtf8(street));
  // SQLite folds case for ASCII letters only, so a lower-case copy is stored for comparing:
  // "Dlouhá" also goes in as "dlouhá".
  statement.Bind(8, cp1250::ToUtf8(ProvDBFoldedText(street)));
  statement.Bind(9, cp1250::ToUtf8(card.GetString("Nemovitost.CO").c_str()));
  statement.Bind(10, DwordColumn(card, "Konstrukce"));
  const std::uint32_t state = card.GetDword("Technicky stav");
  // Empty becomes -1 here, so that a state of 0 stays distinct from it, unlike in DwordColumn.
  statement.Bind(11, state == kEmptyDword ? std::int64_t(-1) : std::int64_t(state));
  statement.Bind(12, DwordColumn(card, "Pripojky"));
  statement.Bind(13, CountColumn(card));
  BindArea(statement, 14, card.GetDouble("Zapocitatelna plocha"));
  BindArea(statement, 15, card.GetDouble("Zastavena plocha"));
  BindArea(statement, 16, card.GetDouble("Vymera pozemku"));
  BindArea(statement, 17, card.GetDouble("Kupni cena"));
  BindArea(statement, 18, card.GetDouble("Obvykla cena"));
  statement.Bind(19, ProvDBIsoDate(card.GetString("Datum zaznamu").c_str()));
  statement.BindBlob(20, record.data(), record.size());
}

// Replaces the whole set: the stored photos go first, then each filled slot is inserted, so a slot
// emptied in the card is emptied in the store. Cards from Search carry no photos, and handing one
// to Update would delete those stored; start from LoadDetail instead. It must run inside the
// caller's transaction, so that a photo refused halfway does not leave the set partly written.
void TProvDB::WritePhotos(std::uint32_t id, const TKXDataObject& card_) {
  auto& card = const_cast<TKXDataObject&>(card_);
  TSqliteStatement clear(db_, "DELETE FROM foto WHERE nemovitost = ?");
  clear.Bind(1, std::int64_t(id));
  clear.Run();
  for (std::size_t slot = 0; slot < kProvDBPhotoItems.size(); ++slot) {
    TKXFile* photo = card.GetFile(kProvDBPhotoItems[slot]);
    if (!photo || photo->IsEmpty()) continue;
    TMemoryStream* bytes = photo->GetFile();
    if (bytes->GetSize() > kProvDBMaxPhotoBytes)
      throw EKXException("Fotografie je větší než 10 MB a do databáze ji nelze uložit."_cp);
    TSqliteStatement insert(db_, "INSERT INTO foto (nemovitost, slot, nazev, data) VALUES (?, ?, ?, ?)");
    insert.Bind(1, std::int64_t(id));
    insert.Bind(2, std::int64_t(slot));
    insert.Bind(3, cp1250::ToUtf8(photo->FileName()));
    insert.BindBlob(4, bytes->Memory(), std::size_t(bytes->GetSize()));
    insert.Run();
  }
}

std::uint32_t TProvDB::Insert(TKXDataObject& card) {
  RequireWritable();
  TSqliteTransaction transaction(db_);
  // The columns have no defaults: the row is made with its id alone inside the transaction and
  // filled before it commits.
  TSqliteStatement make(db_,
                        "INSERT INTO nemovitost (typ, druh, region, okres, obec, ku, ulice, ulice_hledani, cislo,"
                        " konstrukce, stav, pripojky, pocet, datum, zaznam)"
                        " VALUES (0, 0, 0, 0, 0, 0, '', '', '', 0, 0, 0, 0, '', x'')");
  make.Run();
  const auto id = std::uint32_t(sqlite3_last_insert_rowid(db_));
  const std::uint32_t previous = card.GetDword("NemovitostId");
  // Set before the record is written, so that the record is made from a card that has its new id.
  // On failure the old id is put back, as the new row is not committed.
  card.SetDword("NemovitostId", id);
  try {
    TSqliteStatement fill(db_, AnsiString("UPDATE nemovitost SET ") + kColumns + " WHERE id = ?21");
    WriteColumns(fill, card, WriteProvDBRecord(card));
    fill.Bind(21, std::int64_t(id));
    fill.Run();
    WritePhotos(id, card);
    transaction.Commit();
  } catch (...) {
    card.SetDword("NemovitostId", previous);
    throw;
  }
  return id;
}

bool TProvDB::Update(const TKXDataObject& card_) {
  RequireWritable();
  auto& card = const_cast<TKXDataObject&>(card_);
  const std::uint32_t id = card.GetDword("NemovitostId");
  TSqliteTransaction transaction(db_);
  TSqliteStatement fill(db_, AnsiString("UPDATE nemovitost SET ") + kColumns + " WHERE id = ?21");
  WriteColumns(fill, card, WriteProvDBRecord(card));
  fill.Bind(21, std::int64_t(id));
  fill.Run();
  // SQLite counts matched rows even when no value differs, so 0 means there is no such id. The
  // count is read before WritePhotos, whose statements change it, and leaving here keeps photos
  // from being stored for a card that does not exist.
  if (sqlite3_changes(db_) == 0) return false;
  WritePhotos(id, card);
  transaction.Commit();
  return true;
}

void TProvDB::Delete(std::uint32_t id) {
  RequireWritable();
  TSqliteTransaction transaction(db_);
  // No foreign key ties the photos to their card, so both tables are cleared explicitly. An
  // unknown id matches nothing and raises no error.
  for (const char* sql : {"DELETE FROM foto WHERE nemovitost = ?", "DELETE FROM nemovitost WHERE id = ?"}) {
    TSqliteStatement remove(db_, sql);
    remove.Bind(1, std::int64_t(id));
    remove.Run();
  }
  transaction.Commit();
}

void TProvDB::ReadPhotos(std::uint32_t id, TKXDataObject& card) {
  TSqliteStatement photos(db_, "SELECT slot, nazev, data FROM foto WHERE nemovitost = ?");
  photos.Bind(1, std::int64_t(id));
  while (photos.Step()) {
    const std::int64_t slot = photos.Integer(0);
    // The slot indexes the array, so it is checked first: 0 to 6 fit, others are passed over.
    if (slot < 0 || slot >= std::int64_t(kProvDBPhotoItems.size())) continue;
    if (TKXFile* file = card.GetFile(kProvDBPhotoItems[std::size_t(slot)])) FillPhoto(*file, photos, 1, 2);
  }
}

// Null covers both a missing row and a record that does not read back. The id is set from the row,
// whatever the record holds.
std::unique_ptr<TKXDataClassObject> TProvDB::LoadDetail(std::uint32_t id) {
  TSqliteStatement load(db_, "SELECT zaznam FROM nemovitost WHERE id = ?");
  load.Bind(1, std::int64_t(id));
  if (!load.Step()) return nullptr;
  std::unique_ptr<TKXDataClassObject> card = ReadProvDBRecord(load.Blob(0), load.Bytes(0));
  if (!card) return nullptr;
  card->SetDword("NemovitostId", id);
  ReadPhotos(id, *card);
  return card;
}

std::vector<std::unique_ptr<TKXDataClassObject>> TProvDB::Search(const TKXDataObject& criteria,
                                                                 const DpnSearchChoice& choice, std::size_t limit) {
  // The ids come first and the cards after: sorting rows with their records would read every
  // record of the store.
  const DpnSearchQuery query = BuildSearchQuery(criteria, choice);
  AnsiString sql = "SELECT id FROM nemovitost";
  if (!query.where.empty()) sql += " WHERE " + query.where;
  // ISO dates sort as text in date order, cards without a date come last, and the id settles the
  // order within a day.
  sql += " ORDER BY datum DESC, id DESC LIMIT ?";
  TSqliteStatement search(db_, sql);
  // The values must stand in the order of the placeholders in the where text; the limit takes the
  // next index, so after three values it is 4.
  int index = 1;
  for (const DpnSearchQuery::Value& value : query.values)
    std::visit([&](const auto& bound) { search.Bind(index++, bound); }, value);
  search.Bind(index, std::int64_t(limit));
  std::vector<std::uint32_t> ids;
  while (search.Step()) ids.push_back(std::uint32_t(search.Integer(0)));

  TSqliteStatement record(db_, "SELECT zaznam FROM nemovitost WHERE id = ?");
  std::vector<std::unique_ptr<TKXDataClassObject>> found;
  for (const std::uint32_t id : ids) {
    record.Reset();
    record.Bind(1, std::int64_t(id));
    if (!record.Step()) continue;
    std::unique_ptr<TKXDataClassObject> card = ReadProvDBRecord(record.Blob(0), record.Bytes(0));
    if (!card) continue;
    card->SetDword("NemovitostId", id);
    found.push_back(std::move(card));
  }
  return found;
}

std::size_t TProvDB::Count() {
  TSqliteStatement count(db_, "SELECT count(*) FROM nemovitost");
  return count.Step() ? std::size_t(count.Integer(0)) : 0;
}

void TProvDB::Save() {
  // Autocommit is off only while a transaction is open; COMMIT without one would be an error.
  if (!sqlite3_get_autocommit(db_)) SqliteExec(db_, "COMMIT");
}

// Stricter than opening: a newer version is refused here, while Open shows it read-only, and every
// record is read back. The structure is checked first because the record check queries its tables.
bool TProvDB::IsValidStoreFile(const AnsiString& path) {
  try {
    TSqliteConnection file(path, SQLITE_OPEN_READWRITE);
    return file.Get() && ProvDBStructureIsSound(file.Get()) && ProvDBRecordsAreSound(file.Get());
  } catch (const Exception&) {
    return false;
  }
}

AnsiString ProvDBOpeningMessage(TProvDB::Opening opening) {
  switch (opening) {
    case TProvDB::Opening::ReadOnly:
      return "Databáze porovnatelných nemovitostí je uložena novější verzí programu. Otevírá se jen pro čtení."_cp;
    case TProvDB::Opening::Recreated:
      return "Databáze porovnatelných nemovitostí byla poškozena. Byla odložena jako PorovDB.err a založena nová, prázdná databáze."_cp;
    case TProvDB::Opening::Opened:
      break;
  }
  return {};
}
