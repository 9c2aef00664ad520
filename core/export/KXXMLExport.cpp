/*
 * Holds what the exports share: naming, escaping, basic writing and the recording of errors. Names
 * pass through XMLElement and texts through XMLString while still in code page 1250, and become
 * UTF-8 as the last step if the format asks for it. The text writers send to Stream and do nothing
 * while it is null. Failed ends an export that threw, detaching the stream and keeping the
 * message.
 */
#include "core/export/KXXMLExport.h"

#include "core/data/KXDataClass.h"
#include "core/export/KXXMLText.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cstring>
#include <string_view>

TKXXMLExport::TKXXMLExport() = default;

TKXXMLExport::~TKXXMLExport() = default;

bool TKXXMLExport::IsUTF8() const { return XMLFormat == xmlFormatOlin || XMLFormat == xmlFormatNoChangeUTF8; }

const char* TKXXMLExport::Encoding() const { return IsUTF8() ? "utf-8" : "windows-1250"; }

AnsiString TKXXMLExport::RootName(const TKXDataClass* dataClass) const {
  // With no name to be had the result is empty, which XMLElement later turns into "_".
  if (!RootElement.empty() || !dataClass || !dataClass->GetName()) return RootElement;
  return dataClass->GetName();
}

bool TKXXMLExport::IsWritten(const DataItem& row) const { return SaveAll || row.stored != 0; }

void TKXXMLExport::AddXSDType(const XSDType& type) {
  // The name alone decides: the first type registered under it stays, even if a later one has
  // another base or other choices.
  const bool known =
      std::any_of(Types.begin(), Types.end(), [&](const XSDType& existing) { return existing.Name == type.Name; });
  if (!known) Types.push_back(type);
}

TKXString TKXXMLExport::AddXSDTypeAlt(const TKXString& name, const TKXString& base, const SelItem* choices) {
  XSDType type;
  type.Name = TKXString("DT_") + name;
  type.Base = base;
  type.Choices = choices;
  AddXSDType(type);
  return type.Name;
}

namespace {

// Olin's naming: words joined, each starting in capitals, accents folded.
std::string JoinWords(const char* name) {
  TKXString folded(name);
  // Folding comes first so that ToUpper meets unaccented letters. "datum  platby" becomes
  // "DatumPlatby"; several spaces start one word.
  folded.ToANSI();
  std::string out;
  bool upper = true;
  for (std::uint32_t i = 0; i < folded.Length(); ++i) {
    const char c = folded[i];
    if (c == ' ') {
      upper = true;
      continue;
    }
    out += upper ? ToUpper(c) : c;
    upper = false;
  }
  return out;
}

}  // namespace

// The name is made valid (see kxxml::ValidName) and, in the UTF-8 formats, encoded like the
// rest of the document, so that no format can produce a document that is not well-formed.
TKXString TKXXMLExport::XMLElement(const char* name) const {
  std::string text;
  if (XMLFormat == xmlFormatOlin) {
    text = JoinWords(name ? name : "");
  } else {
    text = name ? name : "";
    std::replace(text.begin(), text.end(), ' ', '_');
  }
  // Must precede the encoding, because ValidName judges single code page 1250 bytes.
  text = kxxml::ValidName(text);
  return TKXString(IsUTF8() ? cp1250::ToUtf8(text) : text);
}

TKXString TKXXMLExport::XMLString(const char* text) const {
  return XMLString(TKXString(text ? text : ""));
}

TKXString TKXXMLExport::XMLString(const TKXString& text) const {
  // Escaping after the encoding would damage text: "Á" is C3 81 in UTF-8, and 81 is a byte
  // EscapeText drops.
  const std::string escaped = kxxml::EscapeText(std::string_view(text.c_str(), text.Length()));
  return TKXString(IsUTF8() ? cp1250::ToUtf8(escaped) : escaped);
}

void TKXXMLExport::ReformatValue(AnsiString& text) {
  // Replaces the first comma only: "12,50" becomes "12.50".
  const auto comma = text.find(',');
  if (comma != AnsiString::npos) text[comma] = '.';
}

void TKXXMLExport::WriteText(const char* text) {
  if (Stream && text) Stream->WriteBuffer(text, std::strlen(text));
}

void TKXXMLExport::WriteLine(const char* text) {
  WriteText(text);
  WriteText("\r\n");
}

void TKXXMLExport::WritePreliminarySpace(TStream* stream, std::int32_t count) {
  if (!stream || count <= 0) return;
  const std::string spaces(std::size_t(count), ' ');
  stream->WriteBuffer(spaces.data(), spaces.size());
}

void TKXXMLExport::WriteDeclaration() {
  WriteText("<?xml version=\"1.0\" encoding=\"");
  WriteText(Encoding());
  WriteLine("\"?>");
}

bool TKXXMLExport::Failed() {
  // The stream belongs to the export that is ending, so the pointer must not outlive it.
  Stream = nullptr;
  try {
    // Rethrows the exception being handled to sort it by type; with none in progress this would
    // end the program.
    throw;
  } catch (const Exception& error) {
    LastError = error.Message();
  } catch (const std::exception& error) {
    LastError = error.what();
  } catch (...) {
    LastError = "Neznámá chyba"_cp;
  }
  return false;
}
