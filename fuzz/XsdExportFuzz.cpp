// Any bytes as the values an appraisal hands the XML exporter: a tree of every leaf kind and an
// attribute, written in either encoding. The first byte chooses the encoding (odd:
// Windows-1250), the rest are the values separated by 0 bytes: an integer, a decimal, a year, a
// text, a date, an attribute text, a code-list text and a file's content. Every document
// written must parse as XML.
#include "FuzzInput.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXFile.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/files/Stream.h"

#include <libxml/parser.h>

#include <memory>
#include <string>
#include <vector>

namespace xsdexportfuzz {

// The setters in the entry and the element tables name these items as text, so a renamed item must
// change there too. Numbers, year and date are declared as strings, which lets malformed values
// reach the exporter.
DataItem fuzzValueItems[] = {
    kxrows::Saved("Cislo", dtString), kxrows::Saved("Castka", dtString), kxrows::Saved("Rok", dtString),
    kxrows::Saved("Text", dtString),  kxrows::Saved("Datum", dtString),  kxrows::Saved("Atribut", dtString),
    kxrows::Saved("Kod", dtBookCode), kxrows::Saved("Soubor", dtFile),   kxrows::EndOfTable(),
};
TKXDataClass DC_XSD_FUZZ_VALUES;

const BookCodeItem fuzzCodes[] = {{1, "jedna", nullptr, {}}, {2, "dva", nullptr, {}}, {0, nullptr, nullptr, {}}};

// Drops libxml2's error reports; a malformed document shows in the null result of the read
// instead.
void IgnoreXmlProblem(void*, xmlErrorPtr) {}

// Well-formed XML, as libxml2 reads it without network and without entity substitution.
bool ParsesAsXml(const std::string& document) {
  // The handler is libxml2's own state, not tied to this one read, so it is set back to the
  // default right after it.
  xmlSetStructuredErrorFunc(nullptr, IgnoreXmlProblem);
  xmlDoc* read = xmlReadMemory(document.data(), int(document.size()), "export.xml", nullptr, XML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!read) return false;
  xmlFreeDoc(read);
  return true;
}

// Returns exactly count strings, however short the input: missing ones are empty, and the last
// takes the whole rest, 0 bytes included. With count 3, "5", a 0 byte and "1.5" give "5", "1.5"
// and an empty string.
std::vector<std::string> TakeValues(std::string_view bytes, std::size_t count) {
  std::vector<std::string> values;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t end = i + 1 < count ? std::min(bytes.find('\0'), bytes.size()) : bytes.size();
    values.emplace_back(bytes.substr(0, end));
    // Skips the value and its separator. Where no separator follows, the bound keeps remove_prefix
    // from going past the end, which would be undefined.
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  return values;
}

TAXARO_FUZZ_ENTRY(xsd_export) {
  // The facets are static because the static element tables below keep their addresses from the
  // first call on.
  static XSD::Restriction& textFacets = XSD::maxLen(40) | XSD::minLen(1);
  static XSD::Restriction& amountFacets = XSD::fracDigits(2) | XSD::totalDgts(15) | XSD::minIncl(0);
  static const XSD::Element attributes[] = {
      {"a", XSD::ekString, &textFacets, "Atribut", dtString, nullptr, nullptr, XSD::occOptional, nullptr, "Atribut|Fuzz"},
      XSD::kEndRecord};
  // The field after the child table depends on the kind: S and E have their attributes there, K
  // its code list. S, E and the root share one attribute table, so a single value serves all
  // three.
  static const XSD::Element content[] = {
      {"I", XSD::ekInteger, XSD::pPosInt, "Cislo", dtString, nullptr, nullptr, XSD::occOptional, nullptr, "Cislo|Fuzz"},
      {"N", XSD::ekDecimal, &amountFacets, "Castka", dtString, nullptr, nullptr, XSD::occOptional, nullptr, "Castka|Fuzz"},
      {"Y", XSD::ekYear, XSD::pnoRestr, "Rok", dtString, nullptr, nullptr, XSD::occOptional, nullptr, "Rok|Fuzz"},
      {"S", XSD::ekString, &textFacets, "Text", dtString, nullptr, attributes, XSD::occOptional, nullptr, "Text|Fuzz"},
      {"T", XSD::ekDate, XSD::pnoRestr, "Datum", dtString, nullptr, nullptr, XSD::occOptional, nullptr, "Datum|Fuzz"},
      {"F", XSD::ekFile, XSD::pnoRestr, "Soubor", dtFile, nullptr, nullptr, XSD::occOptional, nullptr, nullptr},
      {"K", XSD::ekCodeList, XSD::pnoRestr, "Kod", dtBookCode, nullptr, fuzzCodes, XSD::occOptional, nullptr, "Kod|Fuzz"},
      {"E", XSD::ekEmptyElement, XSD::pnoRestr, nullptr, 0, nullptr, attributes, XSD::occOptional, nullptr, nullptr},
      XSD::kEndRecord};
  static const XSD::Element root[] = {
      {"D", XSD::ekComplex, XSD::pnoRestr, nullptr, 0, content, attributes, XSD::occRequired, nullptr, nullptr},
      XSD::kEndRecord};
  DC_XSD_FUZZ_VALUES.Declare("DC_XSD_FUZZ_VALUES", 0, fuzzValueItems, 0, nullptr, nullptr, false);

  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  // Eight strings come back even for an empty input, so the fixed indexes below hold: 0 to 5
  // follow the order of the items array, 6 is the code and 7 the file.
  const std::vector<std::string> values = TakeValues(bytes, 8);
  TKXDataClassObject record{&DC_XSD_FUZZ_VALUES};
  const char* const items[] = {"Cislo", "Castka", "Rok", "Text", "Datum", "Atribut"};
  for (std::size_t i = 0; i < std::size(items); ++i) record.SetString(items[i], TKXString(values[i]));
  record.SetBookCode("Kod", TKXString(values[6]));
  TMemoryStream content7;
  content7.WriteBuffer(values[7].data(), values[7].size());
  // A reference to the record's own pointer, so a file created here is stored in the record.
  TKXFile*& file = record.GetFile("Soubor");
  if (!file) file = new TKXFile();
  file->SetStream(&content7);

  TKXXSDExporter exporter;
  exporter.XMLFormat = selector & 1 ? XSD::WCP1250 : XSD::UTF8;
  // Answers "optional" for whichever element the exporter asks about, even for D, which its table
  // marks as required.
  exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element*, TKXDataObject*) { return int(XSD::occOptional); };
  exporter.OnProcessBookCode = [](TKXXSDExporter*, const XSD::Element*, const BookCodeItem*, std::int32_t, TKXString&,
                                  TKXString&) { return true; };
  // A refused tree ends the run without complaint; only an accepted one must be written and parse.
  if (!exporter.ExportToXml(root, &record, false)) return 0;
  (void)exporter.GetErrors();
  (void)exporter.GetWarnings();
  TMemoryStream* written = nullptr;
  if (!exporter.GenerateMemoryStream(written)) Broken("a checked tree was not written");
  // The stream comes back through the reference argument and is deleted here.
  std::unique_ptr<TMemoryStream> owned(written);
  // The size is passed along, so a 0 byte in the document reaches the parser instead of cutting
  // the text short.
  if (!ParsesAsXml(std::string(written->Memory(), std::size_t(written->GetSize()))))
    Broken("the document written does not parse as XML");
  return 0;
}

}  // namespace xsdexportfuzz
