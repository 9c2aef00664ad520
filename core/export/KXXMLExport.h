#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TKXDataClass;
class TKXDataClassObject;
class TKXDataObject;
class TKXList;
class TMemoryStream;
class TStream;
struct DataItem;
struct SelItem;

// Element naming rule and output encoding.
enum eXMLFormat : std::uint8_t {
  xmlFormatPilsCom = 0,       // spaces become "_", windows-1250
  xmlFormatOlin = 1,          // accents folded, words joined in capitals, utf-8
  xmlFormatNoChange1250 = 2,  // spaces become "_", windows-1250
  xmlFormatNoChangeUTF8 = 3,  // spaces become "_", utf-8
};

enum eXMLOutput : std::uint8_t {
  xmlOutputFile = 0,
  xmlOutputStream = 1,
};

// Attribute values are plain text: they are escaped and encoded when written.
struct XMLAttribute {
  TKXString Name;
  TKXString Value;
};

// One element of the document. Element and Value are ready to write (Element converted by
// XMLElement, Value escaped and encoded); attributes 0 to Count - 1 are written in order.
struct XMLItem {
  TKXString Element;
  TKXString Value;
  TKXString Name;
  std::int32_t Count = 0;
  XMLAttribute Attributes[4];
};

struct XSDAttribute {
  TKXString Name;
  TKXString Type;
};

// One element declaration of the schema.
struct XSDItem {
  TKXString Element;
  TKXString Type;
  TKXString MaxOccurs;
  TKXString MinOccurs;
  DataItem* Item = nullptr;
  std::int32_t Count = 0;
  XSDAttribute Attributes[4];
};

// A simple type of the schema: an enumeration of Values (null-terminated) or, when Values is
// null, of the ids of a choice table documented by their texts. The tables are not copied.
struct XSDType {
  TKXString Name;
  TKXString Base;
  const char* const* Values = nullptr;
  const SelItem* Choices = nullptr;
};

// Writes data objects as XML documents, their classes as XML Schemas and as DTDs. A document
// is always well-formed unless a handler puts unescaped text into Element or Value, and it
// validates against the schema and the DTD written for its class as long as handlers keep
// the names and types (the .cpp files give the rules that ensure it).
//
// Files are written to a temporary file beside the target and renamed over it, so a failed
// export leaves the previous file as it was; LastError then holds the reason.
class TKXXMLExport {
 public:
  using TExportItemEvent =
      std::function<void(TKXXMLExport* sender, XMLItem& item, TKXDataObject* data, bool& saved)>;
  using TExportXSDElementEvent = std::function<void(TKXXMLExport* sender, XSDItem& item, bool& saved)>;

  TKXXMLExport();
  ~TKXXMLExport();
  TKXXMLExport(const TKXXMLExport&) = delete;
  TKXXMLExport& operator=(const TKXXMLExport&) = delete;

  bool SaveAll = false;
  eXMLFormat XMLFormat = xmlFormatPilsCom;
  eXMLOutput XMLOutput = xmlOutputFile;
  AnsiString XMLFileName;
  AnsiString XSDFileName;
  AnsiString ExternalDTD;
  // Empty: the class name of the exported object or class.
  AnsiString RootElement;
  TExportItemEvent OnExportItem;
  TExportXSDElementEvent OnExportXSDElement;

  // Stream mode: the document of the last successful ExportToXML, positioned at its end;
  // null after a failed one. The caller may move it out.
  std::unique_ptr<TMemoryStream> OutputStream;
  std::int32_t Level = 0;
  // The stream being written; null skips every write.
  TStream* Stream = nullptr;
  std::vector<XSDType> Types;
  // Why the last export returned false (the system's text for a file error).
  AnsiString LastError;

  // False when anything failed; the target file is then untouched.
  bool ExportToXML(TKXDataClassObject* data);
  bool ExportToXSD(TKXDataClass* dataClass);
  bool CreateDTD(const TKXString& fileName, TKXDataClass* dataClass);

  void AddXSDType(const XSDType& type);
  TKXString AddXSDTypeAlt(const TKXString& name, const TKXString& base, const SelItem* choices);

  // A valid XML name for an item or class name, encoded like the document.
  TKXString XMLElement(const char* name) const;
  TKXString XMLElement(const TKXString& name) const { return XMLElement(name.c_str()); }
  // Text escaped for element content and encoded like the document.
  TKXString XMLString(const char* text) const;
  TKXString XMLString(const TKXString& text) const;
  static void ReformatValue(AnsiString& text);

  void WriteDataObject(TKXDataClassObject* object, const char* name, bool listElement);
  void WriteList(TKXList* list, const char* name, TKXDataClass* elementClass);
  bool InitializeXMLItem(XMLItem& item, DataItem* row, TKXDataObject* object);
  void WriteXMLItem(XMLItem& item);

  void InitializeXSDItem(XSDItem& item, DataItem* row);
  void WriteXSDObject(TStream* stream, TKXDataClass* dataClass, const char* rootName);
  void WriteXSDElement(TStream* stream, XSDItem& item);
  void WriteAttribute(TStream* stream, XSDItem& item);
  void WriteTypes();
  void WritePreliminarySpace(TStream* stream, std::int32_t count);

  void CreateOneElementDefinition(TKXDataClass* dataClass, const char* name);

 private:
  // One element declaration of a DTD being built: the content model and the attributes
  // that any element of that name carries.
  struct DTDElement {
    std::string name;
    std::string content;
    std::vector<std::string> attributes;
  };

  bool IsUTF8() const;
  const char* Encoding() const;
  // RootElement, or the class name when it is empty.
  AnsiString RootName(const TKXDataClass* dataClass) const;
  bool IsWritten(const DataItem& row) const;

  void WriteText(const char* text);
  void WriteText(const TKXString& text) { WriteText(text.c_str()); }
  void WriteLine(const char* text);
  void WriteLine(const TKXString& text) { WriteLine(text.c_str()); }
  void WriteDeclaration();
  void WriteDocumentType(const AnsiString& root);
  void WriteStartTag(const XMLItem& item);
  void WriteEndTag(const XMLItem& item);
  void WriteEndTagText(const XMLItem& item);
  void WriteAttributes(const XMLItem& item);
  void WriteDataObjectRow(TKXDataClassObject& record, const DataItem& row);
  void FillLeaf(XMLItem& item, const DataItem& row, TKXDataClassObject& record);
  // Called in a handler: records the current exception in LastError, returns false.
  bool Failed();

  // An attribute value of the schema: escaped and encoded like the document.
  std::string AttributeText(const TKXString& text) const;
  void Open();
  void Close();
  void WriteXSDListSequence(XSDItem& item);
  void WriteXSDObjectSequence(XSDItem& item);
  void WriteXSDSimpleContent(XSDItem& item);
  void WriteXSDAny();
  void WriteEnumeration(const XSDType& type);
  void WriteChoices(const SelItem* choices);

  // An element name of the DTD, which is always UTF-8.
  std::string DTDName(const char* name) const;
  // Declares the element unless it is declared already; false when it was.
  bool DeclareDTDElement(const std::string& element, const std::string& content);
  void DeclareDTDAttributes(const std::string& element, const XSDItem& item);
  void DeclareDTDRow(DataItem& row);
  void WriteDTD();

  // Classes whose schema is being written, outermost first.
  std::vector<const TKXDataClass*> xsdPath_;
  std::vector<DTDElement> dtd_;
};
