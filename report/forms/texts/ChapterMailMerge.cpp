/*
 * Turns a merge field's name into the content shown in its place. ChapterMergeFieldText compares
 * the name with the fixed fields first and reads it as a path in the data object only when none
 * matches. Most fields yield plain text, but the two template fields run a report through the
 * caller's processTemplate and hand over its paragraphs. The file-wide flag mergeTemplateRunning
 * links nested calls, so that a report's own fields cannot start another report.
 */
#include "ChapterMailMerge.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/text/WPRichText.h"

#include <QScopedValueRollback>

#include <memory>
#include <string>

namespace {

// Set while a merge field's template runs.
bool mergeTemplateRunning = false;

AnsiString MergeString(TKXDataObject* record, const char* path) {
  return record ? AnsiString(record->GetString(path)) : AnsiString();
}

// Both arguments are converted to the same T, so a value still equals its no-value marker after
// widening. A byte of 7 becomes "7", and one equal to kEmptyByte becomes an empty text.
template <typename T>
AnsiString MergeNumber(T value, T empty) {
  return value == empty ? AnsiString() : AnsiString(std::to_string(value));
}

// The item at the path as the field shows it.
AnsiString MergeDataItem(TKXDataObject& data, const AnsiString& path) {
  const char* at = path.c_str();
  // The stored type picks the getter and the marker that belongs to it; a new numeric type needs
  // its own case, or the field shows its path instead of the number.
  switch (data.TestData(at)) {
    case dtByte:
      return MergeNumber<unsigned>(data.GetByte(at), kEmptyByte);
    case dtWord:
      return MergeNumber<unsigned>(data.GetWord(at), kEmptyWord);
    case dtDword:
      return MergeNumber<std::uint32_t>(data.GetDword(at), kEmptyDword);
    case dtInt8:
      return MergeNumber<int>(data.GetInt8(at), kEmptyInt8);
    case dtInt16:
      return MergeNumber<int>(data.GetInt16(at), kEmptyInt16);
    case dtInt32:
      return MergeNumber<std::int32_t>(data.GetInt32(at), kEmptyInt32);
    case dtString:
      return AnsiString(data.GetString(at));
    default:
      return path;
  }
}

AnsiString MergeOwner(TKXDataObject* data) {
  if (!data) return {};
  TKXDataObject* owner = data->GetDataObject("Vlastník"_cp);
  AnsiString text = FormatClientName(owner);
  if (const AnsiString address = FormatAddressLine(owner); !address.empty()) text += ", " + address;
  // The number is read by its full path from the data object, not from the owner, and its label
  // appears only when there is a number.
  if (const AnsiString number = MergeString(data, "Vlastník.IČ"_cp); !number.empty())
    text += ", IČ/RČ: "_cp + number;
  return text;
}

// The template's report for the appraisal, its paragraphs to be merged with their
// attributes; null when there is none.
std::unique_ptr<TWPRichText> MergeTemplate(const TChapterMergeSources& sources, const AnsiString& name) {
  // The flag is one for all templates: while "Informace o nemovitosti" runs, a field "Obsah"
  // inside it also gets null.
  if (mergeTemplateRunning || !sources.processTemplate) return nullptr;
  // The rollback restores the flag on every way out, including the early return below and an
  // exception; a flag left set would keep all later template fields empty.
  const QScopedValueRollback<bool> running(mergeTemplateRunning, true);
  const AnsiString rtf = sources.processTemplate(name.c_str());
  if (rtf.empty()) return nullptr;
  auto report = std::make_unique<TWPRichText>();
  report->SetRtfText(rtf);
  return report;
}

AnsiString MergeLexikon(TCOMILexikonT* lexikon, bool region) {
  if (!lexikon || !lexikon->IsBound()) return {};
  return region ? lexikon->get_NazevKraje() : lexikon->get_NazevObce();
}

}  // namespace

void ChapterMergeFieldText(const TChapterMergeSources& sources, const AnsiString& fieldName,
                           TWPMMInsertTextContents& contents) {
  TKXDataObject* data = sources.data;
  TKXDataObject* appraiser = sources.appraiser;
  // Stays null without an appraiser; the fields on the expert's name and address pass it on as it
  // is.
  TKXDataObject* expert = appraiser ? appraiser->GetDataObject("Znalec") : nullptr;
  if (fieldName == "kraj") {
    contents.Text = MergeLexikon(sources.lexikon, true);
  } else if (fieldName == "obec") {
    contents.Text = MergeLexikon(sources.lexikon, false);
  } else if (fieldName == "Město a Datum"_cp) {
    contents.Text = MergeString(appraiser, "Město v 6 pádě"_cp) + ", " + MergeString(data, "Datum vyhotovení"_cp);
  } else if (fieldName == "Informace o nemovitosti" || fieldName == "Obsah") {
    // The text is cleared because the content comes as paragraphs; when MergeTemplate returns
    // null, both are empty and so is the field.
    contents.Text.clear();
    contents.Paragraphs = MergeTemplate(sources, fieldName);
  } else if (fieldName == "Vlastník"_cp) {
    contents.Text = MergeOwner(data);
  } else if (fieldName == "Objednatel.Jméno"_cp) {
    contents.Text = FormatClientName(data ? data->GetDataObject("Objednatel") : nullptr);
  } else if (fieldName == "Objednatel.Adresa") {
    contents.Text = FormatAddressLine(data ? data->GetDataObject("Objednatel") : nullptr);
  } else if (fieldName == "Znalec.Jméno"_cp) {
    contents.Text = FormatClientName(expert);
  } else if (fieldName == "Znalec.Adresa") {
    contents.Text = FormatAddressLine(expert);
  } else if (fieldName == "Znalec.Telefon") {
    contents.Text = MergeString(appraiser, "Telefon");
  } else if (fieldName == "Znalec.e-mail") {
    contents.Text = MergeString(appraiser, "e-mail");
  } else if (fieldName == "osobní číslo znalce"_cp) {
    contents.Text = MergeString(appraiser, "Osobní číslo"_cp);
  } else if (data) {
    contents.Text = MergeDataItem(*data, fieldName);
  }
}
