/*
 * Holds the comparables store for the program, runs searches over it and swaps its file for an
 * imported one. Store() opens the store on demand, and the other methods reach it through that.
 * Search keeps the found cards in results_ and puts plain pointers to them into the criteria's
 * "Seznam"; CompleteMarked then fills the marked ones from whole cards kept in details_. A list
 * passed in is cleared or trimmed before the cards it refers to are destroyed.
 */
#include "services/market/store/DataModuleDPN.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "services/market/store/ProvDB.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <filesystem>

namespace {

TDataModuleDPN* programDpnModule = nullptr;

const char* DpnMessageCaption() { return "Upozornění programu Taxaro"_cp; }

}  // namespace

TDataModuleDPN::TDataModuleDPN(AnsiString folder) : folder_([folder] { return folder; }) {}

TDataModuleDPN::TDataModuleDPN(std::function<AnsiString()> folder) : folder_(std::move(folder)) {}

// The provider is asked on each call. "data" becomes "data/", but an empty folder gets no slash,
// which would turn a relative file name into one at the root.
AnsiString TDataModuleDPN::Folder() const {
  AnsiString folder = folder_();
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them.
TDataModuleDPN::~TDataModuleDPN() = default;

AnsiString TDataModuleDPN::StorePath() const { return Folder() + kProvDBFileName; }

AnsiString TDataModuleDPN::BackupPath() const { return Folder() + "PorovDB.bak"; }

TProvDB& TDataModuleDPN::Store() {
  if (!store_) {
    filesys::CreateFolder(Folder());
    // If this throws, store_ stays empty and the next call tries again.
    store_ = std::make_unique<TProvDB>(StorePath());
    const AnsiString message = ProvDBOpeningMessage(store_->HowOpened());
    if (!message.empty()) ShowMessageBox(message, DpnMessageCaption(), MB_OK | MB_ICONWARNING);
  }
  return *store_;
}

bool TDataModuleDPN::Search(TKXDataObject& criteria, const DpnSearchChoice& choice) {
  TKXList* list = criteria.GetList("Seznam");
  if (list) list->Clear(false);
  details_.clear();
  // One card above the limit is asked for, so that 1001 coming back show there are more without a
  // separate count; the extra one is dropped. Exactly 1000 gives false.
  results_ = Store().Search(criteria, choice, kDpnSearchLimit + 1);
  const bool truncated = results_.size() > kDpnSearchLimit;
  if (truncated) results_.resize(kDpnSearchLimit);
  if (list)
    for (const auto& result : results_) list->InsertRef(result.get());
  return truncated;
}

void TDataModuleDPN::CompleteMarked(TKXDataObject& criteria) {
  TKXList* list = criteria.GetList("Seznam");
  if (!list) return;
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    auto* result = dynamic_cast<TKXDataObject*>(list->GetItem(i));
    if (!result || !result->GetBool("Vyber")) continue;
    std::unique_ptr<TKXDataClassObject> whole = Store().LoadDetail(result->GetDword("NemovitostId"));
    if (!whole) continue;
    result->Assign(whole.get());
    // Set again after Assign, so that the mark stands whatever the stored card has in it.
    result->SetBool("Vyber", true);
    result->SetPointer("Detail", whole.get());
    // Moving the unique_ptr leaves the card where it is, so the pointer in "Detail" holds until
    // Search or CloseStore clears details_.
    details_.push_back(std::move(whole));
  }
}

TKXDataClassObject* TDataModuleDPN::Result(const TKXDataObject* card) const {
  for (const auto& result : results_)
    if (result.get() == card) return result.get();
  return nullptr;
}

void TDataModuleDPN::ForgetResult(std::uint32_t id, TKXDataObject& criteria) {
  TKXList* list = criteria.GetList("Seznam");
  const auto gone = std::find_if(results_.begin(), results_.end(),
                                 [&](const auto& result) { return result->GetDword("NemovitostId") == id; });
  if (gone == results_.end()) return;
  // Out of the list first: the erase below destroys the card.
  if (list) list->Remove(gone->get());
  results_.erase(gone);
}

void TDataModuleDPN::CloseStore(TKXDataObject* criteria) {
  if (criteria)
    if (TKXList* list = criteria->GetList("Seznam")) list->Clear(false);
  results_.clear();
  details_.clear();
  store_.reset();
}

bool TDataModuleDPN::ImportStore(const AnsiString& path) {
  const AnsiString target = StorePath();
  const AnsiString incoming = target + ".new";
  // The file is checked as the copy that replaces the store, so that what was checked is what
  // the program then opens.
  if (filesys::CopyFile(path, incoming, false) != 0 || !TProvDB::IsValidStoreFile(incoming)) {
    filesys::DeleteFile(incoming);
    filesys::DeleteFile(incoming + "-journal");
    ShowMessageBox("Soubor není platnou databází porovnatelných nemovitostí."_cp, DpnMessageCaption(), MB_OK | MB_ICONWARNING);
    return false;
  }
  // Closed only once the copy has passed, so a refused file leaves the open store and its results
  // alone.
  CloseStore();
  std::error_code error;
  if (std::filesystem::exists(NativePath(target), error)) filesys::CopyFile(target, BackupPath(), false);
  if (filesys::MoveFile(incoming, target, true) != 0) {
    filesys::DeleteFile(incoming);
    ShowMessageBox("Databázi porovnatelných nemovitostí nelze nahradit."_cp, DpnMessageCaption(), MB_OK | MB_ICONWARNING);
    return false;
  }
  // Reopened at once, which brings an older imported store up to the current version.
  Store();
  return true;
}

TDataModuleDPN* DataModuleDPN() { return programDpnModule; }

void SetDataModuleDPN(TDataModuleDPN* module) { programDpnModule = module; }
