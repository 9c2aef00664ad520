/*
 * Keeps the list of submitted filings in memory and in a file that survives a failed write or a
 * damaged read. LoadPodatelnaData must run first: it declares the data classes, creates the store
 * object and fills it from the main file or, failing that, from the backup. AddFiling and
 * SetFilingState then change the owning list and save at once, while ShowFilings only rebuilds the
 * list of references for the window. Errors of saving and loading are shown to the user here and
 * are not passed on as exceptions by SavePodatelnaData and LoadPodatelnaData.
 */
#include "services/banks/csob/mortgage/efiling/FilingStore.h"

#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "core/data/KXStoredEntryHead.h"
#include "core/system/KXFiles.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <exception>
#include <memory>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_HB_PODANI_ITEM;
TKXDataClass DC_HB_PODANI;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The date is kept as text and parsed at each use, so code that reads it has to allow for one that
// does not parse. "Ikona" is saved although it follows from the state.
DataItem filingItemRows[] = {
    Saved("Ikona", dtDword),
    Saved("Pořadové číslo"_cp, dtDword),
    Saved("Číslo posudku"_cp, dtString),
    Saved("Objednatel", dtString),
    Saved("Id podání"_cp, dtDword),
    Saved("Stav podání"_cp, dtString),
    Saved("Datum podání"_cp, dtString),
    EndOfTable(),
};

// Both lists hold the same class of record, but only "Podání" goes to the file; after a load
// ShowFilings has to fill "FPodání" again.
DataItem filingStoreRows[] = {
    Saved("Podání"_cp, dtList, &DC_HB_PODANI_ITEM),
    RunTime("FPodání"_cp, dtList, &DC_HB_PODANI_ITEM),
    Saved("Filtr", dtByte),
    EndOfTable(),
};

// The value 1 is TFilingFilter::LastWeek. StartEmptyFilingStore sets the same value when it
// empties an existing store, so the two must be changed together.
void FilingStoreDefaults(TKXDataObject* store) { store->SetByte("Filtr", 1); }

// The name is appended directly, so DataFolder has to end with a separator.
AnsiString FilingStorePath(const TPodatelna& podatelna, const char* extension) {
  return podatelna.DataFolder + "Podatelna" + extension;
}

TKXList& Filings(TPodatelna& podatelna) { return *podatelna.Store()->GetList("Podání"_cp); }

// The store object lives for the whole run, since the list window stays bound to it: a new
// start of the data empties it in place.
void StartEmptyFilingStore(TPodatelna& podatelna) {
  TKXDataObject* store = podatelna.Store();
  if (!store) {
    podatelna.SetStore(std::make_unique<TKXDataClassObject>(&DC_HB_PODANI));
    return;
  }
  // The references are dropped before the records they point to. The argument differs by
  // ownership: false for the list that only refers, true for the one that owns.
  store->GetList("FPodání"_cp)->Clear(false);
  store->GetList("Podání"_cp)->Clear(true);
  store->SetByte("Filtr", 1);
}

const AnsiString kFilingStoreRestart =
    "Program Taxaro se nyní spustí, ale data iPodatelny (o odeslaných odhadech) nebudou načtena."_cp;

}  // namespace

void RegisterFilingStoreClasses() {
  // Lets the function be called repeatedly while the classes are declared once.
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_HB_PODANI_ITEM.Declare("DC_HB_PODANI_ITEM", 0, filingItemRows, 0, nullptr, nullptr, true);
  DC_HB_PODANI.Declare("DC_HB_PODANI", 0, filingStoreRows, 0, FilingStoreDefaults, nullptr, true);
}

std::uint32_t FilingStateIcon(const AnsiString& state) {
  if (state == "Odmitnuto") return 0;
  if (state == "Prevzato") return 1;
  return 2;
}

std::uint32_t NextFilingNumber(const TKXList& filings) {
  // Counting the records would not do: after number 2 of 1, 2, 3 is deleted, the count plus one
  // would give 3 a second time, while the largest plus one gives 4.
  std::uint32_t largest = 0;
  for (std::uint16_t i = 0; i < filings.GetCount(); ++i)
    largest = std::max(largest, static_cast<TKXDataObject*>(filings.GetItem(i))->GetDword("Pořadové číslo"_cp));
  return largest + 1;
}

void ShowFilings(TKXDataObject& store, TFilingFilter filter, const TKXDateTime& today) {
  const TKXList& filings = *store.GetList("Podání"_cp);
  TKXList& shown = *store.GetList("FPodání"_cp);
  shown.Clear(false);
  const std::int32_t days = filter == TFilingFilter::LastWeek ? 7 : 31;
  for (std::uint16_t i = 0; i < filings.GetCount(); ++i) {
    auto* filing = static_cast<TKXDataObject*>(filings.GetItem(i));
    TKXDateTime filed;
    const bool dated = filed.DateFromString(filing->GetString("Datum podání"_cp), edfAny);
    // With the week filter, a filing of the 10th is shown on the 16th (17 - 16 = 1) and no longer
    // on the 17th (0). The filter All skips the date, so a filing whose date does not parse
    // appears only there.
    if (filter == TFilingFilter::All || (dated && (filed + days) - today > 0)) shown.InsertRef(filing);
  }
}

void AddFiling(TPodatelna& podatelna, std::uint32_t id, const AnsiString& appraisalNumber, const AnsiString& orderer,
               const AnsiString& state) {
  TKXList& filings = Filings(podatelna);
  auto filing = std::make_unique<TKXDataClassObject>(&DC_HB_PODANI_ITEM);
  // Numbered before the insertion, from the records already in the list. "FPodání" is not touched,
  // so the new filing appears there only after the next ShowFilings.
  filing->SetDword("Pořadové číslo"_cp, NextFilingNumber(filings));
  filing->SetDword("Id podání"_cp, id);
  filing->SetString("Číslo posudku"_cp, appraisalNumber.c_str());
  filing->SetString("Objednatel", orderer.c_str());
  filing->SetString("Stav podání"_cp, state.c_str());
  filing->SetDword("Ikona", FilingStateIcon(state));
  filing->SetString("Datum podání"_cp, Today().DateToString(edfDot));
  filings.Insert(filing.get());
  // Ownership passes to the list only after Insert has returned; should Insert throw, the
  // unique_ptr still frees the record.
  filing.release();
  SavePodatelnaData(podatelna);
}

void SetFilingState(TPodatelna& podatelna, std::uint32_t id, const AnsiString& state) {
  TKXList& filings = Filings(podatelna);
  for (std::uint16_t i = 0; i < filings.GetCount(); ++i) {
    auto* filing = static_cast<TKXDataObject*>(filings.GetItem(i));
    // The search goes on after a hit, because several records may carry the same submission id.
    if (filing->GetDword("Id podání"_cp) != id) continue;
    filing->SetString("Stav podání"_cp, state.c_str());
    filing->SetDword("Ikona", FilingStateIcon(state));
  }
  SavePodatelnaData(podatelna);
}

void SavePodatelnaData(TPodatelna& podatelna) {
  if (!podatelna.Store()) return;
  const AnsiString file = FilingStorePath(podatelna, ".dat");
  const AnsiString backup = FilingStorePath(podatelna, ".bak");
  try {
    // The store is written to memory first, so a failure while writing it leaves the file and its
    // backup on disk untouched.
    TMemoryStream content;
    podatelna.Store()->Write(&content);
    // The old backup makes way for a copy of the current file. At the first save there is no file
    // yet, the copy is skipped and the new file is simply written.
    RemoveFile(backup.c_str());
    // Without its backup the file is not replaced: the previous filings would be lost with a
    // failed write.
    if (FileExist(file.c_str()) && !KXCopyFile(file.c_str(), backup.c_str(), true))
      throw Exception("Soubor "_cp + file + " nelze zkopírovat do "_cp + backup + ".");
    SaveFileReplacing(file, content.Bytes());
  } catch (const std::exception& failure) {
    // The failure ends here: AddFiling and SetFilingState return as usual, and the next save tries
    // again with the whole store.
    ShowMessageBox("Při ukládání dat podatelny (odeslané odhady) došlo k následující chybě:\r\n"_cp +
                       AnsiString(failure.what()) + "\r\n" +
                       "Restartujte počítač a postup opakujte. Pokud chyba přetrvává kontaktujte prosím firmu "
                       "Corvina-Ard."_cp,
                   "Upozornění"_cp, MB_ICONWARNING);
  }
}

void ReadFilingStore(TKXDataObject& store, TStream& stream) {
  // A record of another class would read as well and leave the store without its lists, which
  // the list window and every new filing then reach for.
  const std::int64_t start = stream.GetPosition();
  std::string buffer;
  if (ReadStoredNameInPlace(&stream, buffer) != std::string_view(DC_HB_PODANI.GetName()))
    throw Exception("Soubor neobsahuje data iPodatelny."_cp);
  // Reading the name has moved the stream, and Read needs the record from its beginning, name
  // included.
  stream.SetPosition(start);
  store.Read(&stream);
}

bool LoadPodatelnaFile(TPodatelna& podatelna, const AnsiString& path, AnsiString& error) {
  try {
    TMemoryStream content;
    content.LoadFromFile(path);
    // The store object must already exist; LoadPodatelnaData creates it before the first call.
    ReadFilingStore(*podatelna.Store(), content);
    return true;
  } catch (const std::exception& failure) {
    // What a read left half-way is not kept: the next step starts from an empty store.
    StartEmptyFilingStore(podatelna);
    error = "Soubor s daty iPodatelny (o odeslaných odhadech) se nepodařilo načíst. Nastala chyba:\r\n"_cp +
            AnsiString(failure.what()) + "\r\n";
    return false;
  }
}

void LoadPodatelnaData(TPodatelna& podatelna) {
  // The classes have to be declared before the store object is made from one of them.
  RegisterFilingStoreClasses();
  try {
    StartEmptyFilingStore(podatelna);
    const AnsiString file = FilingStorePath(podatelna, ".dat");
    const AnsiString backup = FilingStorePath(podatelna, ".bak");
    const AnsiString setAside = FilingStorePath(podatelna, ".err");
    AnsiString message;
    bool tried = false;
    if (FileExist(file.c_str())) {
      tried = true;
      if (LoadPodatelnaFile(podatelna, file, message)) return;
      // An earlier rejected file is removed so that the current one can take its name. Setting it
      // aside also frees the main name for the backup.
      RemoveFile(setAside.c_str());
      KXRenameFile(file, setAside, true);
    }
    if (!FileExist(backup.c_str())) {
      // Without either file this is a first start and nothing is said. The message appears only
      // when a main file was there and could not be read.
      if (tried)
        ShowMessageBox(message + "Data iPodatelny (o odeslaných odhadech) se nepodařilo obnovit, ze záložního "
                                 "souboru. Chyba:\r\n\r\n"_cp + kFilingStoreRestart,
                       "Chyba", MB_ICONERROR);
      return;
    }
    // The backup becomes the main file and is not merely copied, so no ".bak" remains until a save
    // makes one. Later saves then go on from the recovered filings.
    KXRenameFile(backup, file, true);
    AnsiString backupError;
    if (LoadPodatelnaFile(podatelna, file, backupError)) {
      ShowMessageBox(message + "Data iPodatelny (o odeslaných odhadech) se podařilo obnovit, ze záložního souboru."_cp,
                     "Upozornění"_cp, MB_ICONWARNING);
      return;
    }
    // The message carries both reasons, that of the main file and that of the backup.
    // LoadPodatelnaFile has already left an empty store behind, so the program can go on.
    ShowMessageBox(message + "Data iPodatelny (o odeslaných odhadech) se nepodařilo obnovit, ze záložního souboru. "
                             "Chyba:\r\n"_cp + backupError + "\r\n" + kFilingStoreRestart,
                   "Chyba", MB_ICONERROR);
  } catch (const std::exception& failure) {
    ShowMessageBox("Při načítání dat iPodatelny (o odeslaných odhadech) došlo k neočekávané chybě. Chyba:\r\n"_cp +
                       AnsiString(failure.what()) + "\r\n" + kFilingStoreRestart,
                   "Chyba", MB_ICONERROR);
  }
}
