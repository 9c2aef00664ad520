#include "core/export/KXXMLExport.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataNesting.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

// The DTD declares every element and attribute that the document writer can produce, so
// that documents validate against it: object, list and leaf elements with the attributes
// of their rows (as optional CDATA, since an element name can stand for rows of different
// types in different classes). Each element is declared once, by its first occurrence,
// which also ends the descent into classes that contain themselves.
bool TKXXMLExport::CreateDTD(const TKXString& fileName, TKXDataClass* dataClass) {
  LastError.clear();
  dtd_.clear();
  try {
    if (!dataClass) throw EKXException("Chybí datová třída pro export"_cp);
    const AnsiString root = RootName(dataClass);
    DataItem rootRow{root.c_str(), dtDataObject, DataSub(dataClass), 0, 0, 1, nullptr};
    XSDItem rootItem;
    InitializeXSDItem(rootItem, &rootRow);
    DeclareDTDAttributes(DTDName(root.c_str()), rootItem);
    CreateOneElementDefinition(dataClass, root.c_str());
    TMemoryStream file;
    Stream = &file;
    WriteDTD();
    Stream = nullptr;
    dtd_.clear();
    SaveFileReplacing(fileName, file.Bytes());
    return true;
  } catch (...) {
    dtd_.clear();
    return Failed();
  }
}

// A DTD without a text declaration is read as UTF-8, whatever the document's encoding.
std::string TKXXMLExport::DTDName(const char* name) const {
  const TKXString element = XMLElement(name);
  return IsUTF8() ? std::string(element.c_str()) : cp1250::ToUtf8(element.c_str());
}

// Content model: the rows in order, a sub-object optional (an item without a record writes
// no element); a class without written rows holds only the line ends of its element.
void TKXXMLExport::CreateOneElementDefinition(TKXDataClass* dataClass, const char* name) {
  DataNesting nesting;
  std::string content;
  for (std::uint32_t i = 0; i < dataClass->GetCount(); ++i) {
    const DataItem* row = dataClass->GetItem(i);
    if (!IsWritten(*row)) continue;
    content += content.empty() ? "(" : ", ";
    content += DTDName(row->name);
    if (row->type == dtDataObject) content += "?";
  }
  content = content.empty() ? "(#PCDATA)" : content + ")";
  if (!DeclareDTDElement(DTDName(name), content)) return;
  for (std::uint32_t i = 0; i < dataClass->GetCount(); ++i) {
    DataItem* row = dataClass->GetItem(i);
    if (IsWritten(*row)) DeclareDTDRow(*row);
  }
}

void TKXXMLExport::DeclareDTDRow(DataItem& row) {
  XSDItem item;
  InitializeXSDItem(item, &row);
  const std::string element = DTDName(row.name);
  DeclareDTDAttributes(element, item);
  TKXDataClass* subClass = row.sub.Class();
  if (row.type == dtDataObject) {
    if (subClass)
      CreateOneElementDefinition(subClass, row.name);
    else
      DeclareDTDElement(element, "ANY");
  } else if (row.type == dtList) {
    if (!subClass) {
      DeclareDTDElement(element, "ANY");
      return;
    }
    DeclareDTDElement(element, "(" + DTDName(subClass->GetName()) + "*)");
    CreateOneElementDefinition(subClass, subClass->GetName());
  } else {
    DeclareDTDElement(element, "(#PCDATA)");
  }
}

bool TKXXMLExport::DeclareDTDElement(const std::string& element, const std::string& content) {
  auto found = std::find_if(dtd_.begin(), dtd_.end(), [&](const DTDElement& e) { return e.name == element; });
  if (found == dtd_.end()) {
    dtd_.push_back(DTDElement{element, content, {}});
    return true;
  }
  if (!found->content.empty()) return false;
  found->content = content;
  return true;
}

// Attributes may be gathered before their element is declared (the root's are).
void TKXXMLExport::DeclareDTDAttributes(const std::string& element, const XSDItem& item) {
  auto found = std::find_if(dtd_.begin(), dtd_.end(), [&](const DTDElement& e) { return e.name == element; });
  if (found == dtd_.end()) found = dtd_.insert(dtd_.end(), DTDElement{element, "", {}});
  for (int i = 0; i < std::clamp(item.Count, 0, 4); ++i) {
    const std::string name = item.Attributes[i].Name.c_str();
    if (std::find(found->attributes.begin(), found->attributes.end(), name) == found->attributes.end())
      found->attributes.push_back(name);
  }
}

void TKXXMLExport::WriteDTD() {
  for (const DTDElement& element : dtd_) {
    WriteLine(("<!ELEMENT " + element.name + " " + element.content + ">").c_str());
    if (element.attributes.empty()) continue;
    std::string list = "<!ATTLIST " + element.name;
    for (const std::string& attribute : element.attributes) list += " " + attribute + " CDATA #IMPLIED";
    WriteLine((list + ">").c_str());
  }
}
