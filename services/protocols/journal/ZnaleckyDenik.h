#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;
struct JournalFileKind;

// The answers the user gave to the journal's questions about one appraisal, by question. The
// program keeps them while the appraisal is open: a question answered once is not asked again
// at the appraisal's next save, and No to adding it to the journal stays No, as does Zrušit in
// the entry's dialog.
using JournalAnswers = std::map<AnsiString, bool>;

// The expert's journal and its client database, kept in "denik.dat" and "objednatele.dat" of
// the user data folder. One store lives while a journal window is open. Every change is saved
// at once, durably, and a save that fails is reported (and tried again at the next change and
// when the store closes). A file that could not be read is set aside as "<file>.bad" before
// anything is saved in its place, and a file replaced on the disk meanwhile (an import of the
// user's data) is read again instead of being overwritten.
class TZnaleckyDenik {
 public:
  // folder ends with "/".
  explicit TZnaleckyDenik(AnsiString folder);
  ~TZnaleckyDenik();
  TZnaleckyDenik(const TZnaleckyDenik&) = delete;
  TZnaleckyDenik& operator=(const TZnaleckyDenik&) = delete;

  // The store's record ("DC_ZNALECKY_DENIK"), which the journal windows bind to.
  TKXDataObject* GetData();

  // The store takes the record, numbers it with the next client number and saves.
  void AddClient(TKXDataObject* record);
  TKXDataObject* GetClient(std::uint16_t index);
  // Copies the source's items of the same names and types into the client at the index.
  void UpdateClient(std::uint16_t index, TKXDataObject* source);
  void DeleteClient(std::uint16_t index);

  void AddEntry(TKXDataObject* record);
  TKXDataObject* GetEntry(std::uint16_t index);
  void UpdateEntry(std::uint16_t index, TKXDataObject* source);
  void DeleteEntry(std::uint16_t index);

  // "Deník filtered": references to the entries that pass the journal options' filter.
  void ApplyJournalFilter();
  void ComputeAllEntryStrings();
  // "Metodika string", "Objednatel string", "Nemovitost string" and "Stav" of the entry.
  void ComputeEntryStrings(TKXDataObject& entry);

  // Adds or updates the client and the journal entry of a saved appraisal (a "DC_DENIK_ODHAD"
  // record, see JournalRecordOf) as the journal options ("DC_ZD_OPTIONS") say, asking where
  // they say so and no answer of the appraisal's answers gives the answer already.
  void UpdateFromReport(TKXDataObject* report, TKXDataObject* options, JournalAnswers* answers = nullptr);

  // Reads again a file that changed on the disk since the store last read or wrote it.
  void ReloadChangedFiles();

  std::uint32_t NextClientNumber() const;
  std::uint32_t NextEntryNumber() const;

 private:
  struct Part;

  void Load(Part& part);
  void Save(Part& part);
  // Saves a changed part now and refreshes the journal windows.
  void Changed(Part& part);
  // Sets a damaged file aside once before the first save over it; false when that failed.
  bool SetDamagedFileAside(Part& part);
  AnsiString PathOf(const Part& part) const;
  Part& PartOf(const JournalFileKind& kind);

  AnsiString folder_;
  std::unique_ptr<Part> clients_;
  std::unique_ptr<Part> journal_;
  std::unique_ptr<TKXDataClassObject> data_;
};

// Every open journal window refills its lists; the journal windows install what that does.
void RefreshJournalWindows();
void InstallJournalWindowsRefresh(std::function<void()> refresh);

// The journal entry dialog shown on a new entry from an appraisal: true when it ended with OK.
// Without one installed the entry is added as it is.
using JournalEntryDialog = std::function<bool(TKXDataObject& entry)>;
void InstallJournalEntryDialog(JournalEntryDialog dialog);

// What the journal takes from a saved appraisal's root record: "Číslo odhadu", "Objednatel",
// "Nemovitost", "Metodika", "Datum provedení" (its date of making) and "Datum zadání" (its order
// date) of its title page; without an address of the property there, the identification's
// address of the appraised building.
std::unique_ptr<TKXDataObject> JournalRecordOf(TKXDataObject& root);
