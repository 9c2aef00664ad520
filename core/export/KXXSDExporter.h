#pragma once

#include "core/export/xsd/XmlFile.h"
#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

class TKXDataObject;
struct BookCodeItem;

namespace XSD {
struct Element;
}  // namespace XSD

// The writer of every bank's XML format: it walks a compiled-in schema tree (XSD::Element)
// over a data object. What depends on the program that owns it (which elements are written,
// how a value is corrected, which alternative a choice takes) the owner answers through five
// events. This is the owner's side of the component: its properties and events.
class TKXXSDExporter {
 public:
  // The index of the choice's alternative to write (counted from 0); below 0 writes none.
  using TProcessChoicesEvent = std::function<int(TKXXSDExporter* Sender, char choice, const XSD::Element* element,
                                                 TKXDataObject* data)>;
  // True writes the code element with the key and text as the handler leaves them.
  using TProcessBookCodeEvent =
      std::function<bool(TKXXSDExporter* Sender, const XSD::Element* pelement, const BookCodeItem* tabulka,
                         std::int32_t index, TKXString& key, TKXString& cis_p1)>;
  // Writes the content of a special-type element; the result is not used.
  using TProcessSpecialTypeEvent =
      std::function<int(TKXXSDExporter* Sender, const XSD::Element* pelement, TKXDataObject* data)>;
  // The occurrence of an element whose schema leaves it to the owner (XSD::Occurrence).
  using TEditOccuranceEvent =
      std::function<int(TKXXSDExporter* Sender, const XSD::Element* pelement, TKXDataObject* data)>;
  // Sees every value read; true takes the text (and number) as the handler leaves them.
  using TEditValueEvent = std::function<bool(TKXXSDExporter* Sender, const XSD::Element* pelement,
                                             AnsiString& strValue, double& hod, TKXDataObject* data)>;

  AnsiString XMLFileName;
  XSD::Encoding_t XMLFormat = XSD::UTF8;
  TProcessChoicesEvent OnProcessChoices;
  TProcessBookCodeEvent OnProcessBookCode;
  TProcessSpecialTypeEvent OnProcessSpecialType;
  TEditOccuranceEvent OnEditOccurance;
  TEditValueEvent OnEditValue;

  // The root record of the document being exported (an appraisal's or a protocol's), which
  // the writer sets for the time of its export so that the owner's answers can depend on
  // that document; null when the writer names none.
  TKXDataObject* ExportedDocument = nullptr;
};
