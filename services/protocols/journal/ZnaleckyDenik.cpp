/*
 * Holds the journal and the client database in one data record and mirrors each list to its file.
 * Construction loads both parts, derives the entries' display texts and fills the filtered view.
 * Adding, updating and deleting end in Changed, which marks the part, saves it and refreshes the
 * windows; Save first compares the file's stamp with the remembered one and reloads on a
 * difference. The filtered view only refers to entries of the journal list, so it must let go of
 * them before they are freed. UpdateFromReport carries a saved appraisal into both lists through
 * the same methods.
 */
#include "services/protocols/journal/ZnaleckyDenik.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/methodology/MethodologySelItems.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/journal/JournalClasses.h"
#include "services/protocols/journal/JournalFiles.h"
#include "services/protocols/journal/JournalTexts.h"

#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <optional>

namespace journalstore {

// What tells a file replaced on the disk from the one the store last read or wrote.
struct JournalFileStamp {
  // A file that cannot be examined keeps these defaults, so two looks at a missing file agree, and
  // a file that appears later differs.
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t modified = 0;
  // Tells a file renamed into place from the old one even when size and time happen to agree.
  std::uint64_t inode = 0;

  bool operator==(const JournalFileStamp&) const = default;
};

}  // namespace journalstore

namespace {

using journalstore::JournalFileStamp;

// The time is kept in nanoseconds: 5 seconds and 20 nanoseconds become 5000000020, so two writes
// within one second can still differ.
JournalFileStamp StampOf(const AnsiString& path) {
  struct stat status {};
  if (::stat(NativePath(path).c_str(), &status) != 0) return {};
  return {true, std::int64_t(status.st_size),
          std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec, std::uint64_t(status.st_ino)};
}

// Built at the first call and empty until a callback is installed, which RefreshJournalWindows
// tests for.
std::function<void()>& JournalWindowsRefresh() {
  static std::function<void()> refresh;
  return refresh;
}

JournalEntryDialog& InstalledJournalEntryDialog() {
  static JournalEntryDialog dialog;
  return dialog;
}

// The index must be below the list's count. The cast is not checked at run time; for records from
// a file, ReadJournalFile has already refused elements of another class.
TKXDataObject* RecordAt(TKXList* list, std::uint16_t index) {
  return static_cast<TKXDataObject*>(list->GetItem(index)->GetInternalData());
}

// The methodologies' names, scanned to the end: the last row of the code wins.
AnsiString MethodologyName(std::uint32_t code) {
  // Stays empty when no row has the code; a matching row without text does not replace a name
  // found before.
  AnsiString name;
  for (const SelItem* item = MethodologySelItems(); item->id != kSelItemEnd; ++item)
    if (item->id == code && item->text) name = item->text;
  return name;
}

void ReportJournalSaveFailure(const AnsiString& path, const AnsiString& reason) {
  ShowMessageBox("Soubor \""_cp + path + "\" se nepodařilo uložit: "_cp + reason, "Chyba", MB_OK | MB_ICONERROR);
}

bool AskJournalQuestion(const AnsiString& text) {
  return ShowMessageBox(text, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The person items that must all agree for a known client to be left alone.
constexpr const char* kClientDetailItems[] = {"Osloveni", "Nazev", "Spolecnost", "ICO", "Titul pred",
                                              "Titul za", "Ulice", "CP", "CO", "PSC"};

// Name, surname and town alone decide who a client is. The same person with another town therefore
// counts as a new client, while another street is only a changed detail.
bool SameClient(TKXDataObject& known, TKXDataObject& person) {
  for (const char* item : {"Jmeno", "Prijmeni", "Mesto"})
    if (!(known.GetString(item) == person.GetString(item))) return false;
  return true;
}

// Called once SameClient has agreed; a single differing item is enough to make the stored client
// out of date.
bool SameClientDetails(TKXDataObject& known, TKXDataObject& person) {
  for (const char* item : kClientDetailItems)
    if (!(known.GetString(item) == person.GetString(item))) return false;
  return true;
}

// Among the answers: the entry's dialog of a new appraisal ended with Zrušit.
const AnsiString kEntryDialogCancelled = "Položka znaleckého deníku: Zrušit"_cp;

// Whether an action of the options goes ahead: 0 never, 2 at once, 1 after a yes.
bool ActionGoesAhead(std::uint8_t action, const AnsiString& question, JournalAnswers* answers) {
  // Values other than 1 and 2 count as no. Only a question really put to the user is remembered,
  // so the fixed settings leave the answers untouched.
  if (action == 2) return true;
  if (action != 1) return false;
  if (!answers) return AskJournalQuestion(question);
  // The key is the full text of the question. The one about a changed client contains that
  // client's line, so a different client is asked about separately.
  const auto given = answers->find(question);
  if (given != answers->end()) return given->second;
  return (*answers)[question] = AskJournalQuestion(question);
}

}  // namespace

struct TZnaleckyDenik::Part {
  const JournalFileKind* kind;
  // The number the next added record gets; it is stored in the part's file next to the list.
  std::uint32_t counter = 0;
  // Stays set until a save succeeds or the file is loaded again, which is how a failed save gets
  // another try.
  bool changed = false;
  // The file was there but could not be read: it is set aside before the first save.
  bool damaged = false;
  // Describes the file as this store last read or wrote it; Save and ReloadChangedFiles compare
  // the disk with it.
  journalstore::JournalFileStamp stamp;
};

TZnaleckyDenik::TZnaleckyDenik(AnsiString folder)
    : folder_(std::move(folder)),
      clients_(std::make_unique<Part>(Part{&ClientsFile(), 0, false, false, {}})),
      journal_(std::make_unique<Part>(Part{&JournalFile(), 0, false, false, {}})),
      data_(std::make_unique<TKXDataClassObject>(&DC_ZNALECKY_DENIK)) {
  // Load works on the lists inside data_, so the record must exist before either part is read.
  Load(*clients_);
  Load(*journal_);
  ComputeAllEntryStrings();
  ApplyJournalFilter();
}

TZnaleckyDenik::~TZnaleckyDenik() {
  // A part is still marked here only when its last save did not succeed, so this is the final try.
  for (Part* part : {journal_.get(), clients_.get()})
    if (part->changed) Save(*part);
  // Drops the references without freeing the entries, which belong to the journal list.
  if (TKXList* filtered = data_->GetList("Deník filtered"_cp)) filtered->Clear(false);
}

TKXDataObject* TZnaleckyDenik::GetData() { return data_.get(); }

AnsiString TZnaleckyDenik::PathOf(const Part& part) const { return folder_ + part.kind->fileName; }

TZnaleckyDenik::Part& TZnaleckyDenik::PartOf(const JournalFileKind& kind) {
  return &kind == clients_->kind ? *clients_ : *journal_;
}

// Replaces whatever the part holds in memory, including a change not yet saved. Afterwards the
// caller must compute the entry strings and apply the filter again if the journal was loaded.
void TZnaleckyDenik::Load(Part& part) {
  const AnsiString path = PathOf(part);
  // Taken before reading, so a file replaced while it is being read no longer matches and is
  // noticed at the next comparison.
  part.stamp = StampOf(path);
  part.damaged = false;
  part.changed = false;
  TKXList* list = data_->GetList(part.kind->listItem);
  // The view must be emptied first, because clearing the journal list frees the entries it refers
  // to.
  if (&part == journal_.get()) data_->GetList("Deník filtered"_cp)->Clear(false);
  list->Clear(true);
  part.counter = 0;
  if (!part.stamp.exists) return;
  TMemoryStream file;
  try {
    file.LoadFromFile(path);
  } catch (const Exception&) {
    return;  // an unreadable file leaves the part empty, as a missing one does
  }
  try {
    part.counter = ReadJournalFile(file, *part.kind, *list);
  } catch (const Exception&) {
    // A failed read leaves the list empty and the counter at 0, as set above; the mark keeps the
    // file from being overwritten before it is set aside.
    part.damaged = true;
  }
}

// When the move fails the part stays marked as damaged, so Save writes nothing and the next save
// tries the move again.
bool TZnaleckyDenik::SetDamagedFileAside(Part& part) {
  const AnsiString path = PathOf(part);
  const AnsiString aside = path + ".bad";
  if (StampOf(path).exists) {
    if (const int error = filesys::MoveFile(path, aside, true)) {
      ReportJournalSaveFailure(path, std::strerror(error));
      return false;
    }
  }
  part.damaged = false;
  ShowMessageBox("Soubor \""_cp + path + "\" nebylo možné přečíst. Byl uschován jako \""_cp + aside +
                     "\" a nahrazen novými údaji."_cp,
                 "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  return true;
}

// Writes one part in full. A failure leaves the part marked as changed and is reported here, so
// callers get no result to test.
void TZnaleckyDenik::Save(Part& part) {
  const AnsiString path = PathOf(part);
  if (!(StampOf(path) == part.stamp)) {
    // The file was replaced meanwhile (the user's data imported): it wins over this change.
    Load(part);
    if (&part == journal_.get()) {
      ComputeAllEntryStrings();
      ApplyJournalFilter();
    }
    ShowMessageBox("Soubor \""_cp + path + "\" byl mezitím změněn jinde a byl načten znovu; poslední změna se neuložila."_cp,
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  if (part.damaged && !SetDamagedFileAside(part)) return;
  // The whole content is built in memory first, so an error while writing the records happens
  // before the file on the disk is touched.
  TMemoryStream bytes;
  try {
    WriteJournalFile(bytes, *part.kind, part.counter, *data_->GetList(part.kind->listItem));
    SaveFileReplacing(path, bytes.Memory(), std::size_t(bytes.GetSize()));
  } catch (const Exception& error) {
    ReportJournalSaveFailure(path, error.Message());
    return;
  }
  part.changed = false;
  // Without the new stamp the next save would take this store's own write for a change made
  // elsewhere and reload.
  part.stamp = StampOf(path);
}

// The mark comes before the save because Save clears it only on success. The windows are refreshed
// even after a failed save, since the records in memory may have changed either way.
void TZnaleckyDenik::Changed(Part& part) {
  part.changed = true;
  Save(part);
  RefreshJournalWindows();
}

// Costs only two file checks when nothing changed. The strings and the filter are renewed once,
// after both parts have been looked at.
void TZnaleckyDenik::ReloadChangedFiles() {
  bool reloaded = false;
  for (Part* part : {clients_.get(), journal_.get()}) {
    if (StampOf(PathOf(*part)) == part->stamp) continue;
    Load(*part);
    reloaded = true;
  }
  if (!reloaded) return;
  ComputeAllEntryStrings();
  ApplyJournalFilter();
  RefreshJournalWindows();
}

void TZnaleckyDenik::AddClient(TKXDataObject* record) {
  // With the counter at 7 the record becomes number 7 and the next one 8. Deleting does not lower
  // the counter, so a deleted number is not given out again.
  record->SetDword("ID", clients_->counter++);
  data_->GetList("Databáze objednatelů"_cp)->Insert(record);
  Changed(*clients_);
}

TKXDataObject* TZnaleckyDenik::GetClient(std::uint16_t index) {
  return RecordAt(data_->GetList("Databáze objednatelů"_cp), index);
}

void TZnaleckyDenik::UpdateClient(std::uint16_t index, TKXDataObject* source) {
  GetClient(index)->Assign(source);
  Changed(*clients_);
}

void TZnaleckyDenik::DeleteClient(std::uint16_t index) {
  // Extract takes the record out of the list and hands it over, so it has to be deleted here.
  delete data_->GetList("Databáze objednatelů"_cp)->Extract(index);
  Changed(*clients_);
}

// Takes ownership of the record. Its display strings are computed before Changed, so the saved
// file and the refreshed windows see them complete.
void TZnaleckyDenik::AddEntry(TKXDataObject* record) {
  record->SetDword("ID", journal_->counter++);
  data_->GetList("Deník"_cp)->Insert(record);
  ComputeEntryStrings(*record);
  Changed(*journal_);
}

TKXDataObject* TZnaleckyDenik::GetEntry(std::uint16_t index) { return RecordAt(data_->GetList("Deník"_cp), index); }

void TZnaleckyDenik::UpdateEntry(std::uint16_t index, TKXDataObject* source) {
  TKXDataObject* entry = GetEntry(index);
  entry->Assign(source);
  // The copied items feed the display strings, which would otherwise still show the old client,
  // property or state.
  ComputeEntryStrings(*entry);
  Changed(*journal_);
}

void TZnaleckyDenik::DeleteEntry(std::uint16_t index) {
  TKXBasic* entry = data_->GetList("Deník"_cp)->Extract(index);
  // The reference has to leave the filtered view before the entry is deleted, or the view would
  // point to freed memory.
  data_->GetList("Deník filtered"_cp)->Extract(entry);
  delete entry;
  Changed(*journal_);
}

// Must run after a change to the methodology, client, property or state marks, as these four texts
// are derived from them.
void TZnaleckyDenik::ComputeEntryStrings(TKXDataObject& entry) {
  entry.SetString("Metodika string", MethodologyName(entry.GetDword("Metodika")));
  entry.SetString("Objednatel string", FormatClientLine(entry.GetDataObject("Objednatel")));
  entry.SetString("Nemovitost string", FormatPropertyLine(entry.GetDataObject("Nemovitost")));
  entry.SetString("Stav", EntryStateText(entry));
}

void TZnaleckyDenik::ComputeAllEntryStrings() {
  TKXList* entries = data_->GetList("Deník"_cp);
  for (std::uint16_t i = 0; i < entries->GetCount(); ++i) ComputeEntryStrings(*RecordAt(entries, i));
}

// Rebuilds the view from nothing in the order of the journal list. An entry has to pass both the
// date test and the methodology test.
void TZnaleckyDenik::ApplyJournalFilter() {
  TKXList* filtered = data_->GetList("Deník filtered"_cp);
  filtered->Clear(false);
  // Without the options group both settings are 0 and every entry passes.
  TKXDataObject* options = OptionGroup(ogZnaleckyDenik);
  const std::uint8_t byDate = options ? options->GetByte("Filtr.Datum vyhotovení"_cp) : 0;
  const std::uint8_t byMethodology = options ? options->GetByte("Filtr.Metodiky") : 0;
  const AnsiString from = options ? AnsiString(options->GetString("Filtr.Datum od")) : AnsiString();
  const AnsiString to = options ? AnsiString(options->GetString("Filtr.Datum do")) : AnsiString();
  const std::uint16_t thisYear = Today().DecodeDate().year;
  TKXList* entries = data_->GetList("Deník"_cp);
  for (std::uint16_t i = 0; i < entries->GetCount(); ++i) {
    TKXDataObject& entry = *RecordAt(entries, i);
    // EntryYear gives 0 for a date it cannot read, so such an entry does not pass the test for the
    // current year.
    if (byDate == 1 && EntryYear(entry) != thisYear) continue;
    if (byDate == 2 && !IsEntryInDateRange(entry, from, to)) continue;
    // Bit 0x80 of the code splits the methodologies in two: a code of 0x81 is left out with
    // setting 1 and kept with setting 2, while 0x01 fares the other way round.
    const bool market = (entry.GetDword("Metodika") & 0x80) != 0;
    if ((byMethodology == 1 && market) || (byMethodology == 2 && !market)) continue;
    // The view takes a reference, not a copy, so the windows show and edit the journal's own
    // entry.
    filtered->InsertRef(entries->GetItem(i));
  }
}

std::uint32_t TZnaleckyDenik::NextClientNumber() const { return clients_->counter; }
std::uint32_t TZnaleckyDenik::NextEntryNumber() const { return journal_->counter; }

// Works in two independent steps, first the client, then the journal entry; a no to the client
// question does not stop the entry. The options must not be null, while a null answers map means
// that each question is asked anew.
void TZnaleckyDenik::UpdateFromReport(TKXDataObject* report, TKXDataObject* options, JournalAnswers* answers) {
  TKXDataObject* person = report->GetDataObject("Objednatel");
  // These are the three items SameClient compares. A person lacking one of them could match the
  // wrong client or add one that cannot be told apart.
  const bool identified = person && !person->GetString("Jmeno").IsEmpty() && !person->GetString("Prijmeni").IsEmpty() &&
                          !person->GetString("Mesto").IsEmpty();
  if (identified) {
    TKXList* clients = data_->GetList("Databáze objednatelů"_cp);
    // The search stops at the first match, so of several equal clients only the first is compared
    // and updated.
    std::optional<std::uint16_t> known;
    for (std::uint16_t i = 0; i < clients->GetCount() && !known; ++i)
      if (SameClient(*RecordAt(clients, i)->GetDataObject("Objednatel"), *person)) known = i;
    if (known) {
      TKXDataObject& client = *GetClient(*known);
      // The details are compared first, so an unchanged client raises no question.
      if (!SameClientDetails(*client.GetDataObject("Objednatel"), *person) &&
          ActionGoesAhead(options->GetByte("Akce_zmeneny_objednatel"),
                          "V databázi byl nalezen podobný objednatel ("_cp +
                              FormatClientLine(client.GetDataObject("Objednatel")) +
                              "). Chcete záznam v databázi aktualizovat?"_cp,
                          answers)) {
        TKXDataClassObject update(&DC_OBJEDNATEL);
        update.GetDataObject("Objednatel")->Assign(person);
        // UpdateClient copies the number along with the person, so the stored one is carried over
        // to keep the client's number.
        update.SetDword("ID", client.GetDword("ID"));
        UpdateClient(*known, &update);
      }
    } else if (ActionGoesAhead(options->GetByte("Akce_novy_objednatel"),
                               "Zadaný objednatel není v databázi objednatelů. Chcete ho do databáze přidat?"_cp,
                               answers)) {
      auto client = std::make_unique<TKXDataClassObject>(&DC_OBJEDNATEL);
      client->GetDataObject("Objednatel")->Assign(person);
      // The store owns the record from here on.
      AddClient(client.release());
    }
  }

  const TKXString& number = report->GetString("Číslo odhadu"_cp);
  // An appraisal without a number cannot be found again in the journal, so it gets no entry; its
  // client has been dealt with already.
  if (number.IsEmpty()) return;
  TKXList* entries = data_->GetList("Deník"_cp);
  for (std::uint16_t i = 0; i < entries->GetCount(); ++i) {
    TKXDataObject& entry = *RecordAt(entries, i);
    // The number alone is not enough: the same number under another methodology is a different
    // appraisal.
    if (entry.GetDword("Metodika") != report->GetDword("Metodika") || !(entry.GetString("Číslo odhadu"_cp) == number))
      continue;
    if (ActionGoesAhead(options->GetByte("Akce_znamy_odhad"),
                        "Ukládaný odhad je již zaznamenán ve znaleckém deníku. Chcete záznam aktualizovat?"_cp,
                        answers))
      UpdateEntry(i, report);
    // Reached after a no as well, so an appraisal already in the journal is not offered as a new
    // entry.
    return;
  }
  // After an earlier cancel neither the question nor the dialog appears again for this appraisal.
  if (answers && answers->count(kEntryDialogCancelled)) return;
  if (!ActionGoesAhead(options->GetByte("Akce_novy_odhad"), "Přidat odhad do znaleckého deníku?"_cp, answers)) return;
  auto entry = std::make_unique<TKXDataClassObject>(&DC_DENIK);
  entry->Assign(report);
  const JournalEntryDialog& dialog = InstalledJournalEntryDialog();
  // The dialog works on the entry before the store numbers it, so a cancel uses up no number and
  // the entry is simply freed.
  if (options->GetBool("Denik_detail_automaticky") && dialog && !dialog(*entry)) {
    // Only the presence of this key is tested later; the stored value plays no part.
    if (answers) (*answers)[kEntryDialogCancelled] = false;
    return;
  }
  AddEntry(entry.release());
}

void RefreshJournalWindows() {
  if (const std::function<void()>& refresh = JournalWindowsRefresh()) refresh();
}

void InstallJournalWindowsRefresh(std::function<void()> refresh) { JournalWindowsRefresh() = std::move(refresh); }

void InstallJournalEntryDialog(JournalEntryDialog dialog) { InstalledJournalEntryDialog() = std::move(dialog); }

namespace {

// A single filled item counts as an address, so a partly filled title page is kept as it is and
// not mixed with the identification's address.
bool JournalAddressIsEmpty(TKXDataObject& address) {
  for (const char* item : {"Ulice", "CP", "CO", "Mesto", "PSC"})
    if (!address.GetString(item).IsEmpty()) return false;
  return true;
}

// An appraisal whose title page names no address of the property has it in its identification
// only: the street, numbers, municipality and postcode of the appraised building.
void TakeIdentificationAddress(TKXDataObject& root, TKXDataObject& address) {
  // Both records are needed below. If either is missing the address stays empty.
  if (root.TestData("Listy vlastnictvi") != dtDataObject || root.TestData("Titulni strana") != dtDataObject) return;
  TKXDataObject& identification = *root.GetDataObject("Listy vlastnictvi");
  address.SetString("Ulice", identification.GetString("Ulice"));
  address.SetString("CP", AppraisedBuildingHouseNumber(&identification, *root.GetDataObject("Titulni strana"), nullptr));
  address.SetString("CO", identification.GetString("Cislo orientacni"));
  // A new identification starts in a placeholder place, which is no municipality of the property.
  const std::uint32_t area = identification.GetDword("KU code");
  // With the placeholder or an empty code the town is left blank, while street, numbers and
  // postcode are still taken.
  if (area != titledeed::kPlaceholderCadastralArea && area != kEmptyDword)
    address.SetString("Mesto", identification.GetString("Obec TXT"));
  address.SetString("PSC", identification.GetString("PSC"));
}

}  // namespace

// The caller owns the returned record, which has the item names UpdateFromReport reads and Assign
// matches on.
std::unique_ptr<TKXDataObject> JournalRecordOf(TKXDataObject& root) {
  auto record = std::make_unique<TKXDataClassObject>(&DC_DENIK_ODHAD);
  record->SetString("Číslo odhadu"_cp, root.GetString("Titulni strana.Cislo odhadu"));
  record->SetDword("Metodika", root.GetDword("Titulni strana.Metodika"));
  record->SetString("Datum provedení"_cp, root.GetString("Titulni strana.Datum vyhotoveni"));
  record->SetString("Datum zadání"_cp, root.GetString("Titulni strana.Datum objednavky"));
  for (const char* item : {"Objednatel", "Nemovitost"}) {
    TKXDataObject* source = root.GetDataObject((AnsiString("Titulni strana.") + item).c_str());
    // A part missing from the title page leaves the new record's own empty part in place.
    if (source) record->GetDataObject(item)->Assign(source);
  }
  TKXDataObject& property = *record->GetDataObject("Nemovitost");
  // Must come after the copying above, which decides whether the title page gave an address at
  // all.
  if (JournalAddressIsEmpty(property)) TakeIdentificationAddress(root, property);
  return record;
}
