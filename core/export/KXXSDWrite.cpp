/*
 * Writes an XML Schema describing the documents that the exporter produces for one data class. The
 * element tree goes into a memory stream first; the declaration and the collected named types go
 * into a second one, and the tree is appended to it. WriteXSDElement picks list, object or simple
 * content by the row's type, and the list and object writers call it again for what they contain.
 * All output goes to the shared Stream, indented by the shared Level, so each Open needs its Close
 * and whoever changes Stream redirects every later line.
 */
#include "core/export/KXXMLExport.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataNesting.h"
#include "core/errors/KXException.h"
#include "core/export/KXXMLText.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <string_view>

namespace {

// The values of the "type" attribute. DT_INT64 and DT_QWORD come last: documents use them
// for Int64 and Qword items, so the schema must accept them.
constexpr const char* kDCTypes[] = {
    "DT_BOOL",     "DT_BYTE",      "DT_WORD",       "DT_DWORD",      "DT_INT8",   "DT_INT16",
    "DT_INT32",    "DT_DOUBLE",    "DT_STRING",     "DT_TEXT",       "DT_RICH_STRING",
    "DT_RICH_TEXT", "DT_EXPRESSION", "DT_FILE",     "DT_LIST",       "DT_DATA_OBJECT",
    "DT_BINARY",   "DT_INT64",     "DT_QWORD",      nullptr};

// Count is both the next free slot and the number of attributes so far, so it must be valid on
// entry. InitializeXSDItem fills three slots at most: a double gets type, dec_places and is_NaN.
void SetTypeAttribute(XSDItem& item, const char* name, const char* type) {
  item.Attributes[item.Count].Name = name;
  item.Attributes[item.Count].Type = type;
  ++item.Count;
}

// The row that a declaration without a row of its own (the root, a list's elements)
// stands for: a sub-object of the class.
DataItem SubObjectRow(const char* name, TKXDataClass* dataClass) {
  return DataItem{name, dtDataObject, DataSub(dataClass), 0, 0, 1, nullptr};
}

}  // namespace

// The body is written before the head because types are registered while it is being built, and
// WriteTypes has to find them all in Types.
bool TKXXMLExport::ExportToXSD(TKXDataClass* dataClass) {
  LastError.clear();
  // Everything but the schema tag itself sits one level inside it.
  Level = 1;
  // An exception during an earlier export can leave classes on the path; kept, they would be taken
  // for a cycle here.
  xsdPath_.clear();
  try {
    if (!dataClass) throw EKXException("Chybí datová třída pro export"_cp);
    TMemoryStream body;
    // The temporary name lives until this call returns, which covers the whole use of the root row
    // that points to it.
    WriteXSDObject(&body, dataClass, RootName(dataClass).c_str());
    // Stream still points to body, so the end tag lands after the tree and is copied with it.
    WriteLine("</xs:schema>");
    TMemoryStream file;
    Stream = &file;
    WriteDeclaration();
    WriteLine("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">");
    WriteLine("");
    WriteTypes();
    file.CopyFrom(body, 0);
    Stream = nullptr;
    // The target file is touched only once the whole schema is in memory, so an error while
    // generating it leaves the previous file alone.
    SaveFileReplacing(XSDFileName, file.Bytes());
    return true;
  } catch (...) {
    return Failed();
  }
}

// The root carries "type" and "class" like every object element, so it is declared like a
// sub-object row; a global declaration takes no minOccurs.
void TKXXMLExport::WriteXSDObject(TStream* stream, TKXDataClass* dataClass, const char* rootName) {
  Stream = stream;
  // Types of an earlier export must not reach this schema.
  Types.clear();
  XSDType dcTypes;
  dcTypes.Name = "DCTypes";
  dcTypes.Base = "xs:string";
  dcTypes.Values = kDCTypes;
  AddXSDType(dcTypes);
  // The item only points to this row, so the row has to outlive the WriteXSDElement call below.
  DataItem root = SubObjectRow(rootName, dataClass);
  XSDItem item;
  InitializeXSDItem(item, &root);
  item.MinOccurs.Clear();
  WriteXSDElement(stream, item);
}

// Each type matches the text that the document writer puts in the element. A sub-object
// row is optional because an item without a record writes no element. Types the document
// writes as an empty element with an empty "type" (Bundle among them) get a string with a
// string "type", which the empty values satisfy.
void TKXXMLExport::InitializeXSDItem(XSDItem& item, DataItem* row) {
  item.Element = XMLElement(row->name);
  item.Item = row;
  item.Count = 0;
  // "type" must take slot 0, because the default branch below changes its type through
  // Attributes[0].
  SetTypeAttribute(item, "type", "DCTypes");
  // Cases that break go on to receive is_NaN after the switch; those that return do not. A new
  // numeric type therefore has to break, and any other has to return.
  switch (row->type) {
    case dtBool:
      item.Type = "xs:boolean";
      return;
    case dtByte:
      item.Type = "xs:unsignedByte";
      break;
    case dtWord:
      item.Type = "xs:unsignedShort";
      break;
    case dtDword:
      item.Type = "xs:unsignedInt";
      break;
    case dtQword:
      item.Type = "xs:unsignedLong";
      break;
    case dtInt8:
      item.Type = "xs:byte";
      break;
    case dtInt16:
      item.Type = "xs:short";
      break;
    case dtInt32:
      item.Type = "xs:int";
      break;
    case dtInt64:
      item.Type = "xs:long";
      break;
    case dtDouble:
      item.Type = "xs:double";
      SetTypeAttribute(item, "dec_places", "xs:byte");
      break;
    case dtString:
    case dtRichString:
    case dtRichText:
      item.Type = "xs:string";
      return;
    case dtExpression:
      item.Type = "xs:string";
      SetTypeAttribute(item, "value", "xs:double");
      return;
    case dtFile:
      item.Type = "xs:string";
      SetTypeAttribute(item, "sha1", "xs:string");
      SetTypeAttribute(item, "encode", "xs:string");
      return;
    case dtDataObject:
      item.MinOccurs = "0";
      [[fallthrough]];
    case dtList:
      // Objects and lists hold child elements, so there is no base type to extend.
      item.Type.Clear();
      SetTypeAttribute(item, "class", "xs:string");
      return;
    default:
      item.Type = "xs:string";
      item.Attributes[0].Type = "xs:string";
      return;
  }
  SetTypeAttribute(item, "is_NaN", "xs:boolean");
}

// Goes before the start tag is written: it indents that tag and deepens what follows. From level 1
// it indents at 1 and leaves 2; the matching Close goes back to 1 and indents the end tag there.
void TKXXMLExport::Open() {
  WritePreliminarySpace(Stream, Level);
  ++Level;
}

void TKXXMLExport::Close() {
  --Level;
  WritePreliminarySpace(Stream, Level);
}

// Escaping works on the code page 1250 bytes, so it comes before the conversion to UTF-8; in the
// other encoding the escaped bytes are written unchanged.
std::string TKXXMLExport::AttributeText(const TKXString& text) const {
  const std::string escaped = kxxml::EscapeAttribute(std::string_view(text.c_str(), text.Length()));
  return IsUTF8() ? cp1250::ToUtf8(escaped) : escaped;
}

void TKXXMLExport::WriteXSDElement(TStream* stream, XSDItem& item) {
  Stream = stream;
  const DataItem* row = item.Item;
  Open();
  WriteText("<xs:element name=\"");
  WriteText(item.Element);
  WriteText("\"");
  // An empty limit writes no attribute, and XML Schema then takes 1 for it.
  if (!item.MinOccurs.IsEmpty()) {
    WriteText(" minOccurs=\"");
    WriteText(AttributeText(item.MinOccurs).c_str());
    WriteText("\"");
  }
  if (!item.MaxOccurs.IsEmpty()) {
    WriteText(" maxOccurs=\"");
    WriteText(AttributeText(item.MaxOccurs).c_str());
    WriteText("\"");
  }
  WriteLine(">");
  Open();
  WriteLine("<xs:complexType>");
  // The row's type decides the shape, not item.Type, which matters only for simple content. An
  // item without a row is written as simple content.
  if (row && row->type == dtList)
    WriteXSDListSequence(item);
  else if (row && row->type == dtDataObject)
    WriteXSDObjectSequence(item);
  else
    WriteXSDSimpleContent(item);
  Close();
  WriteLine("</xs:complexType>");
  Close();
  WriteLine("</xs:element>");
}

void TKXXMLExport::WriteXSDListSequence(XSDItem& item) {
  TKXDataClass* elementClass = item.Item->sub.Class();
  Open();
  WriteLine("<xs:sequence>");
  if (elementClass) {
    // The element's item points to this local row, so it must live through the recursive call.
    DataItem elementRow = SubObjectRow(elementClass->GetName(), elementClass);
    XSDItem element;
    element.Element = XMLElement(elementClass->GetName());
    element.MinOccurs = "0";
    element.MaxOccurs = "unbounded";
    element.Item = &elementRow;
    WriteXSDElement(Stream, element);
  } else {
    WriteXSDAny();
  }
  Close();
  WriteLine("</xs:sequence>");
  // XML Schema requires attribute declarations to follow the sequence.
  WriteAttribute(Stream, item);
}

// A class inside itself would make an endless schema: such a class has no schema.
void TKXXMLExport::WriteXSDObjectSequence(XSDItem& item) {
  // xsdPath_ holds the classes open between the root and this element, not all those seen. A with
  // two B children passes, since the first B is popped before the second; A holding B holding A
  // throws.
  const TKXDataClass* subClass = item.Item->sub.Class();
  if (subClass && std::find(xsdPath_.begin(), xsdPath_.end(), subClass) != xsdPath_.end())
    throw EKXException(AnsiString("Datová třída obsahuje sama sebe, schéma nelze zapsat: "_cp) +
                       (subClass->GetName() ? subClass->GetName() : ""));
  DataNesting nesting;
  // A null class is pushed too, so that the pop at the end always matches.
  xsdPath_.push_back(subClass);
  Open();
  WriteLine("<xs:sequence>");
  for (std::uint32_t i = 0; subClass && i < subClass->GetCount(); ++i) {
    DataItem* row = subClass->GetItem(i);
    if (!IsWritten(*row)) continue;
    XSDItem child;
    InitializeXSDItem(child, row);
    // Without a handler each written row is declared; a handler may change the child or clear the
    // flag to leave it out.
    bool saved = true;
    if (OnExportXSDElement) OnExportXSDElement(this, child, saved);
    if (saved) WriteXSDElement(Stream, child);
  }
  if (!subClass) WriteXSDAny();
  Close();
  WriteLine("</xs:sequence>");
  WriteAttribute(Stream, item);
  xsdPath_.pop_back();
}

// An item without a class of its own may hold records of any class.
void TKXXMLExport::WriteXSDAny() {
  WritePreliminarySpace(Stream, Level);
  WriteLine("<xs:any processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>");
}

// An element of a plain simple type cannot carry attributes in XML Schema, so the text type is
// wrapped as an extension that adds them.
void TKXXMLExport::WriteXSDSimpleContent(XSDItem& item) {
  Open();
  WriteLine("<xs:simpleContent>");
  Open();
  WriteText("<xs:extension base=\"");
  WriteText(AttributeText(item.Type).c_str());
  WriteLine("\">");
  WriteAttribute(Stream, item);
  Close();
  WriteLine("</xs:extension>");
  Close();
  WriteLine("</xs:simpleContent>");
}

void TKXXMLExport::WriteAttribute(TStream* stream, XSDItem& item) {
  Stream = stream;
  // An event handler may have changed Count, so the loop is held to 0 to 4 attributes.
  const int count = std::clamp(item.Count, 0, 4);
  for (int i = 0; i < count; ++i) {
    WritePreliminarySpace(Stream, Level);
    WriteText("<xs:attribute name=\"");
    WriteText(AttributeText(item.Attributes[i].Name).c_str());
    // Each declared attribute is mandatory, so the document writer has to write it on every such
    // element.
    WriteText("\" use=\"required\" type=\"");
    WriteText(AttributeText(item.Attributes[i].Type).c_str());
    WriteLine("\"/>");
  }
}

// Relies on the body having closed all it opened, which brings Level back to 1 for these global
// types.
void TKXXMLExport::WriteTypes() {
  for (const XSDType& type : Types) {
    Open();
    WriteText("<xs:simpleType name=\"");
    WriteText(AttributeText(type.Name).c_str());
    WriteLine("\">");
    Open();
    WriteText("<xs:restriction base=\"");
    WriteText(AttributeText(type.Base).c_str());
    WriteLine("\">");
    WriteEnumeration(type);
    Close();
    WriteLine("</xs:restriction>");
    Close();
    WriteLine("</xs:simpleType>");
    WriteLine("");
  }
}

void TKXXMLExport::WriteEnumeration(const XSDType& type) {
  // Values wins when both lists are set. With neither, no enumeration is written and the type
  // accepts whatever its base does.
  if (!type.Values) return WriteChoices(type.Choices);
  for (const char* const* value = type.Values; *value; ++value) {
    WritePreliminarySpace(Stream, Level);
    WriteText("<xs:enumeration value=\"");
    WriteText(AttributeText(*value).c_str());
    WriteLine("\"/>");
  }
}

void TKXXMLExport::WriteChoices(const SelItem* choices) {
  for (const SelItem* choice = choices; choice && choice->id != kSelItemEnd; ++choice) {
    // Group markers only structure the list and are not values a document can hold.
    if (choice->id == kSelItemGroupStart || choice->id == kSelItemGroupEnd) continue;
    const bool alternative = choice->alt_text && *choice->alt_text;
    Open();
    WriteText("<xs:enumeration value=\"");
    // The id is written as a signed 32-bit number, so 0x80000000 becomes -2147483648.
    WriteText(IntToStr(int(std::int32_t(choice->id))).c_str());
    WriteLine("\">");
    WritePreliminarySpace(Stream, Level);
    WriteText("<xs:annotation><xs:documentation>");
    WriteText(XMLString(alternative ? choice->alt_text : choice->text));
    WriteLine("</xs:documentation></xs:annotation>");
    Close();
    WriteLine("</xs:enumeration>");
  }
}
