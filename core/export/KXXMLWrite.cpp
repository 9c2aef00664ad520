/*
 * Writes a record and what is nested in it as an XML document, built in memory first. ExportToXML
 * writes the head, then WriteDataObject goes through the rows of the class: InitializeXMLItem
 * either fills a leaf for its caller to write, or writes a nested list or record itself, which
 * leads back to WriteDataObject. A handler sees an element before it is written and may change or
 * drop it. Stream and Level serve the whole recursion; Level rises after a start tag and falls
 * before the end tag, so both get the same indent. Only a finished document reaches OutputStream
 * or the file.
 */
#include "core/export/KXXMLExport.h"

#include "core/codecs/SHA1.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataNesting.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "core/export/KXXMLText.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace {

void SetAttribute(XMLItem& item, const char* name, const TKXString& value) {
  // Count is not checked against the four places of the array, so it must be below 4 on entry. The
  // fillers here use three at most.
  item.Attributes[item.Count].Name = name;
  item.Attributes[item.Count].Value = value;
  ++item.Count;
}

const char* TrueFalse(bool value) { return value ? "true" : "false"; }

// The empty value is judged in the item's own type, before the number is widened for text.
template <class T>
void SetNumber(XMLItem& item, const char* type, T value) {
  // Place 0 is the "type" attribute that InitializeXMLItem has already added; FillLeaf relies on
  // the same order.
  item.Attributes[0].Value = type;
  SetAttribute(item, "is_NaN", TrueFalse(is_NaN(value)));
  // Unsigned values need their own path: the largest 64-bit one, 18446744073709551615, would come
  // out as -1 through long long.
  if constexpr (std::is_signed_v<T>)
    item.Value = IntToStr(static_cast<long long>(value)).c_str();
  else
    item.Value = IntToStr(static_cast<unsigned long long>(value)).c_str();
}

// Two decimals with "." whatever the user's locale.
TKXString TwoDecimals(long double value) {
  if (std::isnan(value)) return "NaN";
  // 1234.5 gives "1234.50".
  AnsiString text = FloatToStrF(value, ffFixed, 15, 2, TFormatSettings::Invariant());
  TKXXMLExport::ReformatValue(text);
  return text;
}

// The grouped upper-case digest of the content; empty for an empty file.
TKXString GroupedSHA1(TKXFile& file) {
  // Tested first so that no digest is computed for missing content. The caller deals with a null
  // file.
  if (file.IsEmpty()) return "";
  TMemoryStream* content = file.GetFile();
  return SHA1Report(content->Memory(), std::uint64_t(content->GetSize()), SHA1_REPORT_GROUPED);
}

AnsiString PlainText(const TWPRtfStorage* storage) {
  return storage ? storage->GetRtfText()->GetPlainText() : AnsiString();
}

// The record the export reads the row from, which must be one of its own class's rows.
TKXDataClassObject& RecordOf(TKXDataObject* object, const DataItem* row) {
  auto* record = dynamic_cast<TKXDataClassObject*>(object);
  // The row is looked up by name and then compared by address, so a row of another class that has
  // the same name is refused. Slot is about to read the record by this row, which makes sense only
  // for a row of the record's own class. The cast also yields null for a null object, and
  // emptiness is tested before the class is used.
  if (!record || record->IsEmpty() || !row || !row->name ||
      record->GetDataClass()->GetItem(std::string_view(row->name)) != row)
    throw EKXException("Položka nepatří do třídy exportovaného datového objektu"_cp);
  return *record;
}

}  // namespace

bool TKXXMLExport::ExportToXML(TKXDataClassObject* data) {
  LastError.clear();
  // An export stopped by an exception leaves Level raised, so it has to start again from zero.
  Level = 0;
  OutputStream.reset();
  auto memory = std::make_unique<TMemoryStream>();
  const bool toFile = XMLOutput == xmlOutputFile;
  try {
    if (!data) throw EKXException("Chybí datový objekt pro export do XML"_cp);
    // File mode without a file name runs the whole export, handlers included, with every write
    // skipped, and still returns true.
    Stream = toFile && XMLFileName.empty() ? nullptr : memory.get();
    WriteDeclaration();
    const AnsiString root = RootName(data->GetDataClass());
    if (!ExternalDTD.empty()) WriteDocumentType(root);
    WriteDataObject(data, root.c_str(), false);
    // Detached before the memory is moved out or freed, so Stream never points at a document that
    // now belongs to the caller.
    Stream = nullptr;
    if (!toFile)
      OutputStream = std::move(memory);
    else if (!XMLFileName.empty())
      SaveFileReplacing(XMLFileName, memory->Bytes());
    // Saving is inside the try as well, so an exception from it also ends in LastError and false.
    return true;
  } catch (...) {
    return Failed();
  }
}

// The name is the root element's own, so that the declaration matches the document.
void TKXXMLExport::WriteDocumentType(const AnsiString& root) {
  // The literal is cleaned in code page 1250 and encoded only when written.
  const std::string system = kxxml::SystemLiteral(ExternalDTD);
  WriteText("<!DOCTYPE ");
  WriteText(XMLElement(root.c_str()));
  WriteText(" SYSTEM \"");
  WriteText(IsUTF8() ? cp1250::ToUtf8(system).c_str() : system.c_str());
  WriteLine("\" >");
}

void TKXXMLExport::WriteDataObject(TKXDataClassObject* object, const char* name, bool listElement) {
  DataNesting nesting;
  XMLItem item;
  item.Element = XMLElement(name);
  item.Name = name;
  // A record in a list carries neither attribute; the list element around it names the class.
  if (!listElement) {
    const TKXDataClass* dataClass = object->GetDataClass();
    SetAttribute(item, "type", "DT_DATA_OBJECT");
    SetAttribute(item, "class", dataClass && dataClass->GetName() ? dataClass->GetName() : "");
  }
  bool saved = true;
  if (OnExportItem) OnExportItem(this, item, object, saved);
  // Dropping the element drops its whole subtree, and the handler is not asked about the parts.
  if (!saved) return;
  WriteStartTag(item);
  ++Level;
  // An empty record still gets its start and end tag, with nothing between them.
  const TKXDataClass* dataClass = object->IsEmpty() ? nullptr : object->GetDataClass();
  for (std::uint32_t i = 0; dataClass && i < dataClass->GetCount(); ++i) {
    DataItem* row = dataClass->GetItem(i);
    if (!IsWritten(*row)) continue;
    XMLItem leaf;
    // False means that a nested list or record has been dealt with already, its own handler call
    // included, so there is no leaf to offer or write.
    if (!InitializeXMLItem(leaf, row, object)) continue;
    bool savedLeaf = true;
    if (OnExportItem) OnExportItem(this, leaf, object, savedLeaf);
    if (savedLeaf) WriteXMLItem(leaf);
  }
  --Level;
  WriteEndTag(item);
}

void TKXXMLExport::WriteList(TKXList* list, const char* name, TKXDataClass* elementClass) {
  const char* className = elementClass && elementClass->GetName() ? elementClass->GetName() : "";
  XMLItem item;
  item.Element = XMLElement(name);
  item.Name = name;
  SetAttribute(item, "type", "DT_LIST");
  SetAttribute(item, "class", className);
  bool saved = true;
  // The handler gets null as data here, because a list is not a record; handlers must allow for
  // it.
  if (OnExportItem) OnExportItem(this, item, nullptr, saved);
  if (!saved) return;
  WriteStartTag(item);
  ++Level;
  // A null list gives an element without content.
  for (std::uint16_t i = 0; list && i < list->GetCount(); ++i) {
    // A list of records holds nothing else; anything that is not a record has no XML form.
    auto* element = dynamic_cast<TKXDataClassObject*>(list->GetItem(i));
    if (!element) continue;
    const TKXDataClass* own = element->GetDataClass();
    // The element is named after the record's own class, which may differ from the one declared
    // for the list; that one serves only when the record's class has no name.
    WriteDataObject(element, own && own->GetName() ? own->GetName() : className, true);
  }
  --Level;
  WriteEndTag(item);
}

bool TKXXMLExport::InitializeXMLItem(XMLItem& item, DataItem* row, TKXDataObject* object) {
  TKXDataClassObject& record = RecordOf(object, row);
  item.Element = XMLElement(row->name);
  item.Name = row->name;
  // Starts the attributes afresh, so that "type" lands in place 0 whatever the item held before.
  // Its value stays empty until FillLeaf knows the kind.
  item.Count = 0;
  SetAttribute(item, "type", "");
  switch (row->type) {
    case dtList:
      WriteList(record.Slot<TKXList*>(*row), row->name, row->sub.Class());
      return false;
    case dtDataObject:
      WriteDataObjectRow(record, *row);
      return false;
    default:
      FillLeaf(item, *row, record);
      return true;
  }
}

// An item without a record (the slot is null, or holds something that is not a record)
// has no element; the schema and the DTD declare such elements optional.
void TKXXMLExport::WriteDataObjectRow(TKXDataClassObject& record, const DataItem& row) {
  auto* sub = dynamic_cast<TKXDataClassObject*>(record.Slot<TKXDataObject*>(row));
  if (sub) WriteDataObject(sub, row.name, false);
}

void TKXXMLExport::FillLeaf(XMLItem& item, const DataItem& row, TKXDataClassObject& record) {
  switch (row.type) {
    case dtBool:
      item.Attributes[0].Value = "DT_BOOL";
      item.Value = record.Slot<bool>(row) ? "1" : "0";
      return;
    case dtByte:
      return SetNumber(item, "DT_BYTE", record.Slot<std::uint8_t>(row));
    case dtWord:
      return SetNumber(item, "DT_WORD", record.Slot<std::uint16_t>(row));
    case dtDword:
      return SetNumber(item, "DT_DWORD", record.Slot<std::uint32_t>(row));
    case dtQword:
      return SetNumber(item, "DT_QWORD", record.Slot<std::uint64_t>(row));
    case dtInt8:
      return SetNumber(item, "DT_INT8", record.Slot<std::int8_t>(row));
    case dtInt16:
      return SetNumber(item, "DT_INT16", record.Slot<std::int16_t>(row));
    case dtInt32:
      return SetNumber(item, "DT_INT32", record.Slot<std::int32_t>(row));
    case dtInt64:
      return SetNumber(item, "DT_INT64", record.Slot<std::int64_t>(row));
    case dtDouble: {
      const double value = record.Slot<double>(row);
      item.Attributes[0].Value = "DT_DOUBLE";
      SetAttribute(item, "dec_places", "2");
      SetAttribute(item, "is_NaN", TrueFalse(is_NaN(value)));
      // A value of 2.5 is written as "2.50", in keeping with dec_places.
      item.Value = TwoDecimals(value);
      return;
    }
    case dtString: {
      const TKXString* text = record.Slot<TKXString*>(row);
      item.Attributes[0].Value = "DT_STRING";
      // Escaped here because WriteXMLItem writes Value as it stands. Attribute values are left
      // plain, since WriteAttributes escapes them and doing it twice would show entity text to the
      // reader.
      item.Value = text ? XMLString(*text) : TKXString();
      return;
    }
    case dtRichString:
      item.Attributes[0].Value = "DT_STRING";
      item.Value = XMLString(PlainText(record.Slot<TWPRtfStorage*>(row)).c_str());
      return;
    case dtRichText:
      item.Attributes[0].Value = "DT_TEXT";
      // The text begins on a line of its own, and Level spaces precede the end tag. Level is
      // public, and a negative one would turn into a huge size, hence the lower bound of 0.
      item.Value = TKXString("\r\n") + XMLString(PlainText(record.Slot<TWPRtfStorage*>(row))) +
                   std::string(std::size_t(std::max(Level, 0)), ' ').c_str();
      return;
    case dtExpression: {
      const TKXExpression* expression = record.Slot<TKXExpression*>(row);
      item.Attributes[0].Value = "DT_EXPRESSION";
      // The attribute carries the result and the element the expression's text. A null expression
      // gives "NaN" and an empty element.
      SetAttribute(item, "value", expression ? TwoDecimals(expression->Evaluate()) : TKXString("NaN"));
      item.Value = expression ? XMLString(*expression) : TKXString();
      return;
    }
    case dtFile: {
      TKXFile* file = record.Slot<TKXFile*>(row);
      item.Attributes[0].Value = "DT_FILE";
      // The digest describes the file's content, while the element itself holds the file's name. A
      // null file leaves both empty.
      SetAttribute(item, "sha1", file ? GroupedSHA1(*file) : TKXString());
      SetAttribute(item, "encode", "Base64");
      item.Value = file ? XMLString(file->FileName().c_str()) : TKXString();
      return;
    }
    default:
      // A row of any other kind keeps its empty type and value, and the leaf is still written.
      return;
  }
}

void TKXXMLExport::WriteXMLItem(XMLItem& item) {
  WritePreliminarySpace(Stream, Level);
  WriteText("<");
  WriteText(item.Element);
  WriteAttributes(item);
  WriteText(">");
  // The value follows the start tag directly, because a blank or line break added here would
  // become part of it.
  WriteText(item.Value);
  WriteEndTagText(item);
}

void TKXXMLExport::WriteStartTag(const XMLItem& item) {
  WritePreliminarySpace(Stream, Level);
  WriteText("<");
  WriteText(item.Element);
  WriteAttributes(item);
  // Ends the line, unlike a leaf's start tag, since child elements follow on lines of their own.
  WriteLine(">");
}

void TKXXMLExport::WriteEndTag(const XMLItem& item) {
  // The caller has to lower Level first, or the end tag would stand one space deeper than its
  // start tag.
  WritePreliminarySpace(Stream, Level);
  WriteEndTagText(item);
}

void TKXXMLExport::WriteEndTagText(const XMLItem& item) {
  WriteText("</");
  WriteText(item.Element);
  WriteLine(">");
}

// Handlers may leave any count and any text in the attributes: the count is kept within
// the array, attributes without a name are left out, names are made valid and values
// escaped, so the document stays well-formed.
void TKXXMLExport::WriteAttributes(const XMLItem& item) {
  // A count of 7 writes four attributes, a count of -1 none.
  const int count = std::clamp(item.Count, 0, 4);
  for (int i = 0; i < count; ++i) {
    const XMLAttribute& attribute = item.Attributes[i];
    if (attribute.Name.IsEmpty()) continue;
    std::string name = kxxml::ValidName(std::string_view(attribute.Name.c_str(), attribute.Name.Length()));
    // Escaping also drops zero bytes, so writing the result as a C string cannot cut it short.
    std::string value = kxxml::EscapeAttribute(std::string_view(attribute.Value.c_str(), attribute.Value.Length()));
    // Both parts are encoded last, because the steps above judge single code page 1250 bytes.
    if (IsUTF8()) {
      name = cp1250::ToUtf8(name);
      value = cp1250::ToUtf8(value);
    }
    WriteText(" ");
    WriteText(name.c_str());
    WriteText("=\"");
    WriteText(value.c_str());
    WriteText("\"");
  }
}
