#pragma once

#include "services/market/store/ProvDBSearch.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class TKXDataClassObject;
class TKXDataObject;
class TProvDB;

// The results a search shows at most.
inline constexpr std::size_t kDpnSearchLimit = 1000;

// The comparables database's data module: the local store in the user's data folder, opened on
// first use, and the results of the last search, which it owns until the next one.
class TDataModuleDPN {
 public:
  explicit TDataModuleDPN(AnsiString folder);
  // The folder as the provider names it when the store is first opened (the user's data folder
  // is known only once a profile has been chosen).
  explicit TDataModuleDPN(std::function<AnsiString()> folder);
  ~TDataModuleDPN();
  TDataModuleDPN(const TDataModuleDPN&) = delete;
  TDataModuleDPN& operator=(const TDataModuleDPN&) = delete;

  // The store, opened when first asked for; how it was opened (set aside when damaged, read
  // only when newer) is told to the user then.
  TProvDB& Store();
  // The store when it has been opened; null otherwise.
  TProvDB* OpenedStore() const { return store_.get(); }
  AnsiString StorePath() const;
  // Where an import keeps the store it replaces.
  AnsiString BackupPath() const;

  // Searches the store: the criteria's "Seznam" refers to the results, which replace the last
  // search's. True when more cards matched than the list shows.
  bool Search(TKXDataObject& criteria, const DpnSearchChoice& choice);
  // Each result of "Seznam" marked "Vyber" takes its whole card from the store and refers to it
  // in "Detail"; the cards stay the module's.
  void CompleteMarked(TKXDataObject& criteria);
  // A result of the last search; null when the card is not one of them.
  TKXDataClassObject* Result(const TKXDataObject* card) const;
  // Drops a deleted card from the last search's results.
  void ForgetResult(std::uint32_t id, TKXDataObject& criteria);

  // Closes the store (the results go with it) so that its file can be replaced; the next use
  // opens it again.
  void CloseStore(TKXDataObject* criteria = nullptr);
  // Takes in the store file at the path: refused with "Soubor není platnou databází
  // porovnatelných nemovitostí." unless it is a valid store; the current file is kept as
  // "PorovDB.bak". False after telling the user why.
  bool ImportStore(const AnsiString& path);

 private:
  AnsiString Folder() const;

  std::function<AnsiString()> folder_;
  std::unique_ptr<TProvDB> store_;
  std::vector<std::unique_ptr<TKXDataClassObject>> results_;
  std::vector<std::unique_ptr<TKXDataClassObject>> details_;
};

// The program's data module (made by the application at start-up); null before.
TDataModuleDPN* DataModuleDPN();
void SetDataModuleDPN(TDataModuleDPN* module);
