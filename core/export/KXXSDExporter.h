#pragma once

#include "core/export/xsd/XmlFile.h"
#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TKXDataObject;
class TMemoryStream;
struct BookCodeItem;

namespace XSD {
struct Element;
struct ElementArrayDefs;
class Leaf;
class Tree;
}  // namespace XSD

// The writer of every bank's XML format: it walks a compiled-in schema tree (XSD::Element)
// over a data object, builds an output tree with every value read and checked against its
// facets, and writes the checked tree as XML. What depends on the program that owns it (which
// elements are written, how a value is corrected, which alternative a choice takes) the owner
// answers through five events. The walk is in core/export/xsd/.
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

  TKXXSDExporter();
  TKXXSDExporter(const TKXXSDExporter&) = delete;
  TKXXSDExporter& operator=(const TKXXSDExporter&) = delete;
  ~TKXXSDExporter();

  // Builds and checks the output tree; with toFile also writes XMLFileName, whole or not at
  // all. True when the walk completed and no required item is invalid.
  bool ExportToXml(const XSD::Element* root, TKXDataObject* data, bool toFile);
  // Writes the last tree to XMLFileName; a failure keeps the file as it was.
  bool GenerateFile();
  // A new stream holding the document, positioned at its end, owned by the caller; null on failure.
  bool GenerateMemoryStream(TMemoryStream*& stream);
  AnsiString GetErrors() const;
  AnsiString GetWarnings() const;
  AnsiString GetXmlHeader() const;
  void SetConstraint(const XSD::Element* element, std::string constraint);

  // The walk and its item operations, open to an OnProcessSpecialType handler.
  bool ExportXMLElement(const XSD::Element* parent, const XSD::Element* elements, TKXDataObject* data);
  bool PreExportXMLElement(const XSD::Element* elements, TKXDataObject* data);
  void AddNode(const XSD::Element* element, TKXDataObject* data);
  void AddLeaf(const XSD::Element* element, std::string& value, TKXDataObject* data);
  void AddEmptyLeaf(const XSD::Element* element, TKXDataObject* data);
  XSD::Leaf* AddAttribute(std::string& value, const XSD::Element* element, TKXDataObject* data);
  void ReturnToParent();
  // Marks the item added last as invalid with the message.
  void ThrowException(const AnsiString& message, const XSD::Element* element);
  const XSD::ElementArrayDefs* SelectChoice(std::uint32_t key, const XSD::ElementArrayDefs* choices) const;
  bool IsBitSet(std::uint32_t value, int bit, int width) const;

  // Values: the text written for a simple element, read, checked against its facets and, where
  // a facet corrected it, accepted or refused by the user.
  std::string ProcessSimpleType(const XSD::Element* element, TKXDataObject* data);
  bool GetIntegerData(const XSD::Element* element, TKXDataObject* data, double& number, int* width);
  bool GetStringData(const XSD::Element* element, TKXDataObject* data, TKXString& text);
  int GetBookCodeData(const XSD::Element* element, TKXDataObject* data, TKXString& text);
  bool ProcessAttributes(const XSD::Element* attributes, TKXDataObject* data);
  bool ProcessRestrException(const XSD::Element* element);

 private:
  std::uint8_t OccurrenceOfNewItem(const XSD::Element* element, TKXDataObject* data);
  void AttachItem(XSD::Tree* item, bool becomesCurrent);
  bool WalkChoiceByValue(const XSD::Element* record, TKXDataObject* data);
  void WalkBitSet(const XSD::Element* record, TKXDataObject* data);
  bool WalkChoiceByHandler(const XSD::Element* record, TKXDataObject* data);
  void ProcessSimpleLeaf(const XSD::Element* record, TKXDataObject* data);
  void ProcessYear(const XSD::Element* record, TKXDataObject* data);
  void ProcessDate(const XSD::Element* record, TKXDataObject* data);
  void ProcessFile(const XSD::Element* record, TKXDataObject* data);
  void ProcessCodeList(const XSD::Element* record, TKXDataObject* data);
  void SetLastValue(const std::string& value);
  // The declaration and the checked tree; throws when there is no tree.
  std::string DocumentText() const;

  std::unique_ptr<XSD::Tree> m_root;
  XSD::Tree* last = nullptr;
  XSD::Tree* current = nullptr;
  // A choice by handler hands its occurrence to the item of its alternative's first record,
  // in this export only: the schema trees stay constant.
  const XSD::Element* choiceFirstRecord = nullptr;
  std::uint8_t choiceOccurrence = 0;
};
