/*
 * Appends field values to the end of the report document: text, units, check boxes, formatted text
 * and pictures. Each insertion first moves to the end, so the calls decide the order of the
 * output. Formatted text is prepared in a scratch document, where its fields are merged and hidden
 * characters removed, before it is copied across.
 */
#include "report/engine/format/ReportOutput.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/assembly/WPTextAssembly.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/format/CheckBox.h"
#include "report/engine/format/FieldValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

// "Photo.JPG" gives "jpg"; "a.b/photo" gives an empty text, because its last dot belongs to the
// folder.
AnsiString LowerExtension(const AnsiString& fileName) {
  const auto dot = fileName.find_last_of('.');
  const auto folder = fileName.find_last_of("/\\");
  if (dot == AnsiString::npos || (folder != AnsiString::npos && folder > dot)) return {};
  AnsiString extension = fileName.substr(dot + 1);
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return extension;
}

void RemoveHidden(TWPRichText& text) {
  for (TParagraph* paragraph = text.Document().Body.First(); paragraph; paragraph = paragraph->Next()) {
    for (int l = 0; l < paragraph->LineCount(); ++l) {
      TLine& line = *paragraph->Line(l);
      // Runs backwards, so erasing a character does not shift those still to be visited.
      for (int i = line.Length() - 1; i >= 0; --i)
        if (line.AttrAt(i).Has(afsHidden)) line.Erase(i, 1);
    }
  }
  text.SetCPPosition(0);
}

}  // namespace

bool IsReportPicture(const AnsiString& fileName) {
  static constexpr std::array<std::string_view, 5> kPictures = {"png", "jpg", "jpeg", "bmp", "dib"};
  return std::ranges::find(kPictures, LowerExtension(fileName)) != kPictures.end();
}

// Straight to the last line: counting positions would cost the whole text for every value.
void TReportOutput::ToEnd() {
  // The body must already have a paragraph, since its last one is used without a check.
  TParagraph* last = output_.Document().Body.Last();
  output_.SetLocation({last, last->LastLine(), last->LastLine()->Length()});
}

void TReportOutput::InsertText(const AnsiString& text, const TAttr& attr) {
  ToEnd();
  output_.InsertTextAtCP(text, attr);
}

void TReportOutput::InsertCharEx(char ch, const TAttr& attr, bool superscript) {
  TAttr written = attr;
  if (superscript) written.Include(afsSuper);
  InsertText(AnsiString(1, ch), written);
}

void TReportOutput::InsertUnit(const AnsiString& unit, const TAttr& attr) {
  InsertCharEx(' ', attr, false);
  // In "m2" the "m" stays on the line and the "2" is raised.
  for (const char ch : unit) InsertCharEx(ch, attr, IsRaisedInUnit(ch));
}

void TReportOutput::InsertCheckBox(bool checked, const TAttr& attr) {
  TAttr box = attr;
  box.Font = std::uint8_t(assembly_.KXGetFontNr(kCheckBoxFont));
  InsertText(AnsiString(1, checked ? kCheckedBox : kEmptyBox), box);
}

void TReportOutput::InsertRichText(const TWPRtfStorage& value, const TMergeFce& merge) {
  scratch_.Clear();
  try {
    // Text that cannot be parsed throws; the scratch document is then emptied and the report gets
    // nothing.
    scratch_.SetRtfText(value.GetRtfText()->GetRtf());
  } catch (const Exception&) {
    scratch_.Clear();
    return;
  }
  if (merge) scratch_.FastMergeText(merge);
  // Runs after the merge, so hidden characters brought in by merged values go too.
  RemoveHidden(scratch_);
  ToEnd();
  // When the report ends in a table, the text is appended with its own tables ignored.
  if (output_.Document().Body.Last()->IsTable()) {
    assembly_.AppendTextIgnoreTables(scratch_);
  } else {
    assembly_.CopyFrom(scratch_, 0, scratch_.GetCharCount(true) - 1, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  scratch_.Clear();
  ToEnd();
}

void TReportOutput::InsertPicture(TKXFile& file, const TAttr& attr) {
  if (file.IsEmpty() || !IsReportPicture(file.FileName())) return;
  auto picture = std::make_unique<TWPObject>();
  // On failure the picture is freed by its owning pointer and the report stays unchanged.
  if (!picture->LoadFromData(LowerExtension(file.FileName()), file.GetFile()->Bytes())) return;
  ToEnd();
  TAttr shown = attr;
  // The copied attributes may refer to another object, which the new picture must not inherit.
  shown.ObjRef = 0;
  output_.InsertObjectAtCP(std::move(picture), shown);
}
