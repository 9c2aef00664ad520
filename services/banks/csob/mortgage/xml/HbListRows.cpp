/*
 * Turns loosely kept appraisal data into the row lists that the export tree walks: a text of
 * addresses becomes e-mail rows, a risk level becomes a coded risk row, and filed attachments
 * become nested copies of sheets and files. Rows are created through one helper that leaves them
 * with their list. The e-mail and attachment routines replace the target's content, while the risk
 * routine adds to it, one risk per call.
 */
#include "services/banks/csob/mortgage/xml/HbListRows.h"

#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

// The result is a view into the caller's text, so it must not outlive it. Text of blanks alone
// gives an empty view; for " a b " first is 1 and last is 3, which gives the three characters "a
// b".
std::string_view TrimHbBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The list takes over the new row, and the returned reference is for filling it in while the list
// still holds it.
TKXDataClassObject& AppendHbRow(TKXList& list, TKXDataClass* dataClass) {
  auto row = std::make_unique<TKXDataClassObject>(dataClass);
  TKXDataClassObject& added = *row;
  list.Insert(row.release());
  return added;
}

// The item number passed along with the path takes the place of "%". A group above 2 reads the
// state levels.
const char* HbRiskLevelPath(std::uint8_t group) {
  switch (group) {
    case 0: return "Rizika pravo.%";
    case 1: return "Rizika misto.%";
    case 2: return "Rizika bremeno.%";
    default: return "Rizika stav.%";
  }
}

bool HbRiskListed(TKXList& rows, const char* code) {
  bool listed = false;
  ForEachRow(&rows, [&](TKXDataObject& row) { listed = listed || row.GetBookCode("Typ rizika") == code; });
  return listed;
}

// Whether the place's risk was judged: the flood item by its own switch, the noise and
// pollution items by their level.
const char* HbPlaceRiskJudgement(TKXDataObject& risks, std::uint16_t item, std::uint8_t level) {
  // The flood item ignores its level here: a switch value other than 1 or 3, an unanswered one
  // included, counts as judged.
  if (item == 0) {
    switch (risks.GetDword("RizikoPovodniZH")) {
      case 1: return "NENI_RELEVANTNI";
      case 3: return "NEZHODNOCENO";
      default: return "ZHODNOCENO";
    }
  }
  // Item 10 at level 3 is reported as not judged, while item 12 at the same level is judged. An
  // unanswered level of 255 matches neither test and also counts as judged.
  if (item == 10 || item == 11 || item == 13 || item == 14) {
    if (level == 1) return "NENI_RELEVANTNI";
    if (level == 3) return "NEZHODNOCENO";
  }
  return "ZHODNOCENO";
}

// Turns the numbered fields Soubor1 to Soubor8 and Popis1 to Popis8 of a sheet into a list with
// one row per file.
void CopyHbSheet(TKXDataObject& sheet, TKXList& target) {
  TKXDataClassObject& copy = AppendHbRow(target, &DC_SOUBOR);
  copy.GetString("Titulek") = sheet.GetString("Titulek");
  copy.SetByte("Druh podkladu", sheet.GetByte("Druh podkladu"));
  copy.SetDword("Počet stran"_cp, sheet.GetDword("Počet stran"_cp));
  copy.SetDword("Počet souboru"_cp, sheet.GetDword("Počet souboru"_cp));
  TKXList* files = copy.GetList("Soubory");
  files->Clear(true);
  const std::uint32_t kind = sheet.GetByte("Druh podkladu");
  for (int slot = 1; slot <= 8; ++slot) {
    // A file still held in a slot that the sheet's kind does not show is left out of the export.
    if (!HbSheetShowsSlot(kind, slot)) continue;
    const std::string n = std::to_string(slot);
    const TKXFile* file = sheet.GetFile(("Soubor" + n).c_str());
    // Empty slots leave no gap: files in slots 1 and 3 alone become two adjacent rows.
    if (!file || file->IsEmpty()) continue;
    TKXDataClassObject& entry = AppendHbRow(*files, &DC_XSOUBOR);
    entry.SetString("Nazev", file->FileName().c_str());
    entry.GetString("Popis") = sheet.GetString(("Popis" + n).c_str());
  }
}

}  // namespace

const char kHbEmailPattern[] =
    "[A-Za-z0-9!#$%&'*+\\-/=?^_`{|}~]+(\\.[A-Za-z0-9!#$%&'*+\\-/=?^_`{|}~]+)*"
    "@[A-Za-z0-9!#$%&'*+\\-/=?^_`{|}~]+(\\.[A-Za-z0-9!#$%&'*+\\-/=?^_`{|}~]+)*\\.[A-Za-z]{2,6}";

// Null or blank text leaves the list empty. "a, ;b" gives the three rows "a", "" and "b", and a
// separator at the end adds a last empty row.
void SplitHbEmailList(const char* text, TKXList& emails) {
  emails.Clear(true);
  const std::string_view all = TrimHbBlanks(text ? text : "");
  if (all.empty()) return;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = all.find_first_of(",;", start);
    const std::string address(TrimHbBlanks(all.substr(start, end == std::string_view::npos ? end : end - start)));
    AppendHbRow(emails, &DC_XHBEmail).SetString("Email", address.c_str());
    if (end == std::string_view::npos) return;
    // After a closing separator start equals the length of the text, which substr accepts and
    // answers with an empty part.
    start = end + 1;
  }
}

void AddHbRisk(TKXDataObject& risks, TKXList& rows, const char* code, std::uint8_t group, std::uint16_t item,
               std::uint8_t threshold) {
  // A question nobody answered holds the Byte's empty value, the highest there is: it reaches
  // every threshold, so that the bank sees the risk listed rather than taken for none.
  const std::uint8_t level = risks.GetByte(HbRiskLevelPath(group), item);
  // Several items may share one bank code; the first that reaches its threshold makes the row, and
  // later ones leave it unchanged. With a threshold of 2, level 1 adds nothing and level 2 adds
  // the row.
  if (level < threshold || HbRiskListed(rows, code)) return;
  TKXDataClassObject& row = AppendHbRow(rows, &DC_XHBRizikaOdhadu);
  row.GetBookCode("Typ rizika") = code;
  row.SetString("Poznamka", "");
  row.SetString("V cene", "A");
  row.SetString("Zhodnoceno", group == 1 ? HbPlaceRiskJudgement(risks, item, level) : "ZHODNOCENO");
}

// The kinds build on each other: 2 shows slots 1 and 2, 3 and 5 show 1 to 3, 8 shows 1 to 6 and 9
// shows all eight. A kind not named here, such as 4 or 20, shows the first slot alone.
bool HbSheetShowsSlot(std::uint32_t kind, int slot) {
  switch (slot) {
    case 1: return true;
    case 2: return kind == 2 || kind == 3 || (kind >= 5 && kind <= 9);
    case 3: return kind == 3 || (kind >= 5 && kind <= 9);
    case 4: return kind >= 6 && kind <= 9;
    case 5: return kind >= 7 && kind <= 9;
    case 6: return kind == 8 || kind == 9;
    case 7:
    case 8: return kind == 9;
    default: return false;
  }
}

void CopyHbAttachments(TKXList* source, TKXList& target) {
  // The target is emptied before the source is read, so the two must be different lists.
  target.Clear(true);
  ForEachRow(source, [&](TKXDataObject& attachment) {
    const bool attached = attachment.GetBool("Příloha"_cp);
    if (!attachment.GetBool("Podatelna") || !attached) return;
    TKXDataClassObject& copy = AppendHbRow(target, &DC_PODKLAD);
    copy.SetBool("Podklad", attachment.GetBool("Podklad"));
    copy.SetBool("Příloha"_cp, attached);
    copy.SetBool("Podatelna", true);
    copy.SetDword("Počet stran"_cp, attachment.GetDword("Počet stran"_cp));
    copy.SetDword("Počet souboru"_cp, attachment.GetDword("Počet souboru"_cp));
    copy.GetString("Text") = attachment.GetString("Text");
    copy.SetString("IsPrintable", attached ? AnsiText("A") : AnsiText("N"));
    TKXList* sheets = copy.GetList("Soubory");
    sheets->Clear(true);
    ForEachRow(attachment.GetList("Soubory"), [&](TKXDataObject& sheet) { CopyHbSheet(sheet, *sheets); });
  });
}
