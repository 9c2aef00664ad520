#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3;
class TKXDataClassObject;
class TKXDataObject;
struct DpnSearchChoice;

// The file name of the comparables store in the user's data folder.
inline constexpr char kProvDBFileName[] = "PorovDB.dat";
// Where a damaged store is set aside.
inline constexpr char kProvDBDamagedName[] = "PorovDB.err";

// The local comparables store over SQLite (schema in docs/market.md). Every write is one
// transaction committed before the call returns, so the file is whole between calls whatever
// happens to the program. Failures raise EKXException with a Czech text.
class TProvDB {
 public:
  // How the store was opened.
  enum class Opening : std::uint8_t {
    Opened,     // our version (an older one brought up to it)
    ReadOnly,   // written by a newer program: shown but never changed
    Recreated,  // damaged: set aside as "PorovDB.err", an empty store made in its place
  };

  // Opens the store at the path, making an empty one when there is none.
  explicit TProvDB(const AnsiString& path);
  ~TProvDB();
  TProvDB(const TProvDB&) = delete;
  TProvDB& operator=(const TProvDB&) = delete;

  Opening HowOpened() const { return opening_; }
  bool IsReadOnly() const { return opening_ == Opening::ReadOnly; }
  const AnsiString& Path() const { return path_; }

  // Stores the card as a new one and writes its new id into its "NemovitostId"; returns the id.
  std::uint32_t Insert(TKXDataObject& card);
  // Replaces the stored card of its "NemovitostId"; false when there is none.
  bool Update(const TKXDataObject& card);
  void Delete(std::uint32_t id);
  // The whole card with its photos and "Popis" as a new record the caller owns; null when the
  // store has no card of the id or it does not read back.
  std::unique_ptr<TKXDataClassObject> LoadDetail(std::uint32_t id);
  // The cards that the criteria ("DC_DPN_SEARCH") find under the choice, newest first, at most
  // `limit`; each with its items but without photos, which a list of results never shows (the
  // whole card is loaded for a result the user takes).
  std::vector<std::unique_ptr<TKXDataClassObject>> Search(const TKXDataObject& criteria, const DpnSearchChoice& choice,
                                                         std::size_t limit);
  std::size_t Count();

  // Every write has already been committed: what is left is to end anything still open, so that
  // the file is whole for a copy (the export) and for the program's end.
  void Save();

  // Whether the file is a store this program can take in: sound structure, our or an older
  // version, and every card readable.
  static bool IsValidStoreFile(const AnsiString& path);

 private:
  void Open();
  void RequireWritable() const;
  void WritePhotos(std::uint32_t id, const TKXDataObject& card);
  void WriteColumns(class TSqliteStatement& statement, const TKXDataObject& card, const AnsiString& record);
  void ReadPhotos(std::uint32_t id, TKXDataObject& card);

  AnsiString path_;
  sqlite3* db_ = nullptr;
  Opening opening_ = Opening::Opened;
};

// The user's message about how the store was opened; empty when there is nothing to tell.
AnsiString ProvDBOpeningMessage(TProvDB::Opening opening);
