/*
 * Gathers paragraph styles from several style files and writes them out again by kind. A loader
 * appends its file's styles and then tags whatever in the collection is still untagged, so the
 * kind of such a style depends on which loader succeeds next. The kind is stored in the style
 * itself, so it is saved along with it.
 */
#include "KXStyleCollection.h"

#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>

namespace {

bool FileExists(const AnsiString& fileName) {
  // With the error code, a failed lookup counts as a missing file and does not throw.
  std::error_code error;
  return std::filesystem::is_regular_file(fileName, error);
}

}  // namespace

TWPParStyle* TKXStyleCollection::Add(const AnsiString& name, TStyleType kind) {
  TWPParStyle* style = Add(name);
  style->SetTag(kind);
  return style;
}

bool TKXStyleCollection::Append(const AnsiString& fileName) {
  try {
    AppendFromFile(fileName);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TKXStyleCollection::MarkUntagged(TStyleType kind) {
  for (int i = 0; i < Count(); ++i)
    if (Item(i)->Tag() == stNone) Item(i)->SetTag(kind);
}

void TKXStyleCollection::LoadSystemStyles(const AnsiString& fileName) {
  if (Append(fileName)) MarkUntagged(stSystem);
}

void TKXStyleCollection::LoadUserStyles(const AnsiString& fileName) {
  if (FileExists(fileName) && Append(fileName)) MarkUntagged(stUser);
}

void TKXStyleCollection::LoadModifiedStyles(const AnsiString& fileName) {
  if (!FileExists(fileName) || !Append(fileName)) return;
  try {
    std::vector<AnsiString> names = TMemIniFile(fileName).ReadSections();
    // The first section is the [WPTOOLS-STYLES] header that ToINIText puts in front, not a style.
    if (!names.empty()) names.erase(names.begin());
    for (const AnsiString& name : names)
      if (TWPParStyle* style = Find(name)) style->SetTag(stModified);
  } catch (const std::exception&) {
  }
}

AnsiString TKXStyleCollection::ToINIText(TStyleType kind) const {
  AnsiString text = "[WPTOOLS-STYLES]\r\n";
  for (int i = 0; i < Count(); ++i) {
    const TWPParStyle& style = *Item(i);
    if (style.Tag() != kind) continue;
    text += "[" + style.Name + "]\r\n";
    // The StyleTag is among these lines: a user style Note with nothing else set gives [Note] and
    // StyleTag=2.
    for (const AnsiString& line : style.Lines) text += line + "\r\n";
  }
  return text;
}

void TKXStyleCollection::SaveToINIStream(TStream& stream, TStyleType kind) const {
  const AnsiString text = ToINIText(kind);
  stream.WriteBuffer(text.data(), text.size());
}

void TKXStyleCollection::SaveStyles(const AnsiString& fileName, TStyleType kind) const {
  SaveFileReplacing(fileName, ToINIText(kind));
}
