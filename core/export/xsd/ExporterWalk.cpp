/*
 * Walks the schema records together with the data object, building the output tree, and then
 * checks, writes and reports that tree. ExportToXml starts afresh and runs PreExportXMLElement,
 * which calls itself for nested content and hands simple values, choices and bit sets to their own
 * methods. DocumentText turns the finished tree into text for a file or a memory stream. The tree
 * stays in the exporter until the next export, so errors and warnings can be collected afterwards.
 */
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/OutputTree.h"
#include "core/export/xsd/VorlinLog.h"
#include "core/export/xsd/XmlFile.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <exception>

// The exporter's walk over a schema tree and a data object, and the writing of the result.

namespace {

std::string RecordName(const XSD::Element* record) { return record && record->name ? record->name : ""; }

// The record at a position of a list, or null for an element that is none.
TKXDataObject* ListObjectAt(const TKXList& list, std::uint16_t index) {
  // A null result is not skipped by the walk: PreExportXMLElement throws on it.
  return dynamic_cast<TKXDataObject*>(list.GetItem(index));
}

int ChoiceAlternativeCount(const XSD::Element* alternatives) {
  int count = 0;
  while (alternatives && alternatives[count].name) ++count;
  // A missing array counts as no alternatives, so no index is valid for it.
  return count;
}

}  // namespace

AnsiString TKXXSDExporter::GetXmlHeader() const {
  if (XMLFormat == XSD::WCP1250) return "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
}

void TKXXSDExporter::SetConstraint(const XSD::Element*, std::string) {}

bool TKXXSDExporter::ExportToXml(const XSD::Element* root, TKXDataObject* data, bool toFile) {
  XSD::OutputEncoding = XMLFormat;
  // The old tree is freed here, so the positions that point into it must be cleared with it.
  m_root.reset();
  last = nullptr;
  current = nullptr;
  choiceFirstRecord = nullptr;
  bool walked = false;
  try {
    ExportXMLElement(nullptr, root, data);
    walked = true;
  } catch (const Exception& error) {
    // A failed walk ends here with a message. What was built so far stays in the tree for
    // GetErrors and GetWarnings.
    ShowMessageBox(error.Message(), "Chyba!!", MB_OK);
  } catch (const std::exception& error) {
    ShowMessageBox(error.what(), "Chyba!!", MB_OK);
  } catch (...) {
    ShowMessageBox("Neznáma chyba."_cp, "Chyba!!", MB_OK);
  }
  // An exception may have left the mark of a choice behind.
  choiceFirstRecord = nullptr;
  // A failed check does not prevent the file: it is written after any completed walk, and the
  // result tells whether the tree passed.
  const bool checked = walked && m_root && m_root->Check();
  // The file is written whole once the walk completed; a failed walk keeps the previous file.
  if (toFile && walked && !GenerateFile()) return false;
  return checked;
}

bool TKXXSDExporter::ExportXMLElement(const XSD::Element*, const XSD::Element* elements, TKXDataObject* data) {
  return PreExportXMLElement(elements, data);
}

bool TKXXSDExporter::PreExportXMLElement(const XSD::Element* elements, TKXDataObject* data) {
  // Also catches a nested object that is missing and a list entry that is no data object, since
  // both arrive here as null.
  if (!data) throw Exception(RecordName(elements) + "TKXXSDExporter::ExportXMLElement - data = NULL");
  for (const XSD::Element* record = elements; record && record->name; ++record) {
    // A null name ends the array, while an empty name is a real record without an element of its
    // own.
    const bool named = record->name[0] != '\0';
    switch (record->kind) {
      case XSD::ekComplex: {
        AddNode(record, data);
        if (!record->content) throw Exception(RecordName(record) + "-ComplexType Error - nextElement neexistuje");
        TKXDataObject* content = data;
        // Only the content moves to the nested object; the attributes below are still read from
        // the outer one.
        if (record->dataType == dtDataObject) content = data->GetDataObject(record->source ? record->source : "");
        PreExportXMLElement(static_cast<const XSD::Element*>(record->content), content);
        ReturnToParent();
        break;
      }
      case XSD::ekEmptyElement:
        AddEmptyLeaf(record, data);
        break;
      case XSD::ekList: {
        if (named) AddNode(record, data);
        // A missing list is no error: a named record then gives a node without content.
        if (TKXList* list = data->GetList(record->source ? record->source : "")) {
          const std::uint16_t count = list->GetCount();
          for (std::uint16_t i = 0; i < count; ++i)
            PreExportXMLElement(static_cast<const XSD::Element*>(record->content), ListObjectAt(*list, i));
        }
        // Must match the AddNode above; an extra return would close the enclosing node too early.
        if (named) ReturnToParent();
        break;
      }
      case XSD::ekChoiceByValue:
        // No item was made, so attributes would land on whatever item came before; "continue"
        // skips them.
        if (!WalkChoiceByValue(record, data)) continue;
        break;
      case XSD::ekBitSet:
        WalkBitSet(record, data);
        break;
      case XSD::ekCodeList:
        ProcessCodeList(record, data);
        // The record's attributes field holds the code table here, and the attributes were already
        // written.
        continue;
      case XSD::ekSpecialType:
        AddNode(record, data);
        if (!OnProcessSpecialType) throw Exception(RecordName(record) + ":Neni definovan handler OnProcessSpecialType");
        // The node is open during the call, so items the handler adds become its children.
        OnProcessSpecialType(this, record, data);
        ReturnToParent();
        break;
      case XSD::ekChoiceByHandler:
        if (!WalkChoiceByHandler(record, data)) continue;
        break;
      case XSD::ekYear:
        ProcessYear(record, data);
        break;
      case XSD::ekDate:
        ProcessDate(record, data);
        break;
      case XSD::ekFile:
        ProcessFile(record, data);
        break;
      default:
        ProcessSimpleLeaf(record, data);
        break;
    }
    // By now "last" is the element just finished, because ReturnToParent leaves a closed node
    // there.
    if (record->attributes) ProcessAttributes(static_cast<const XSD::Element*>(record->attributes), data);
  }
  return true;
}

bool TKXXSDExporter::WalkChoiceByValue(const XSD::Element* record, TKXDataObject* data) {
  const bool named = record->name[0] != '\0';
  if (named) {
    // The node asks for its occurrence itself; an unnamed choice makes no node, so the owner is
    // asked separately below.
    AddNode(record, data);
  } else if (record->occurrence == XSD::occAskOwner && OnEditOccurance && OnEditOccurance(this, record, data) == XSD::occOmitted) {
    return false;
  }
  double number = NAN;
  // An empty source selects nothing: no number, no key.
  const XSD::ElementArrayDefs* choice = nullptr;
  // The limit of 2^31 keeps the conversion to a 32-bit integer defined. A negative key still
  // matches, as SelectChoice converts both sides to unsigned in the same way.
  if (GetIntegerData(record, data, number, nullptr) && std::isfinite(number) && std::fabs(number) < 2147483648.0)
    choice = SelectChoice(std::uint32_t(std::int32_t(number)), static_cast<const XSD::ElementArrayDefs*>(record->content));
  if (choice) {
    PreExportXMLElement(choice->elements, data);
  } else if (!named && record->occurrence == XSD::occRequired) {
    // An unnamed choice has no item to mark, so a node is added just to carry the error. An
    // optional choice without a match writes nothing.
    AddNode(record, data);
    ThrowException(" neni vybrana hodnota hodnota", record);
    ReturnToParent();
  }
  if (named) ReturnToParent();
  return true;
}

void TKXXSDExporter::WalkBitSet(const XSD::Element* record, TKXDataObject* data) {
  AddNode(record, data);
  double number = NAN;
  int width = 0;
  const bool read = GetIntegerData(record, data, number, &width);
  // One record serves all the bits and is refilled for each. Its class must already be declared by
  // InitXsdDefinitions.
  TKXDataClassObject bit{&DC_BOOKCODE};
  // An empty source sets no bit.
  if (read && std::isfinite(number)) {
    // Reduces the number to its low 32 bits. The step through a signed 64-bit integer is needed
    // for negative numbers, whose direct conversion from double to unsigned is undefined.
    const auto value = std::uint32_t(std::int64_t(std::fmod(std::trunc(number), 4294967296.0)));
    for (int i = 0; i < width; ++i) {
      if (!IsBitSet(value, i, width)) continue;
      // The value 5 writes the content twice, with "Value" 0 and then 2.
      bit.SetDword("Value", std::uint32_t(i));
      PreExportXMLElement(static_cast<const XSD::Element*>(record->content), &bit);
    }
  }
  ReturnToParent();
}

bool TKXXSDExporter::WalkChoiceByHandler(const XSD::Element* record, TKXDataObject* data) {
  if (!OnProcessChoices) throw Exception(RecordName(record) + "- ComplexType Error: neni definovana OnProcessChoices");
  const auto* alternatives = static_cast<const XSD::Element*>(record->content);
  const int chosen = OnProcessChoices(this, record->name[0], alternatives, data);
  // A negative index means that no alternative applies, and nothing is written.
  if (chosen < 0) return false;
  // The handler's index is no record of the schema until it is one of the alternatives.
  if (chosen >= ChoiceAlternativeCount(alternatives))
    throw Exception(RecordName(record) + "- ComplexType Error: vybraná možnost "_cp + std::to_string(chosen) +
                    " neexistuje"_cp);
  // The chosen record only leads to its content; its own name is not written.
  const auto* alternative = static_cast<const XSD::Element*>(alternatives[chosen].content);
  // Lets the first item of the alternative take the occurrence of the choice, which has no item of
  // its own.
  choiceFirstRecord = alternative;
  choiceOccurrence = record->occurrence;
  PreExportXMLElement(alternative, data);
  // Cleared again in case the first record added no item and so did not use the mark.
  choiceFirstRecord = nullptr;
  return true;
}

std::string TKXXSDExporter::DocumentText() const {
  // There is no tree before the first export, or when the walk failed before its first item.
  if (!m_root) throw Exception("m_root == NULL");
  XSD::File file;
  file.Write(GetXmlHeader().c_str());
  m_root->Write(file);
  return file.Buffer();
}

bool TKXXSDExporter::GenerateFile() {
  try {
    // The whole document is built in memory first, so an error while building it leaves the file
    // untouched.
    const std::string document = DocumentText();
    SaveFileReplacing(XMLFileName, document);
    return true;
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Chyba při ukládání do souboru!!"_cp, MB_OK);
  } catch (...) {
    ShowMessageBox("Neznáma  chyba při ukládání do souboru"_cp, "Chyba!!", MB_OK);
  }
  return false;
}

// On success the caller owns the stream; on failure the pointer is null and the user has seen a
// message.
bool TKXXSDExporter::GenerateMemoryStream(TMemoryStream*& stream) {
  stream = nullptr;
  try {
    const std::string document = DocumentText();
    auto written = std::make_unique<TMemoryStream>();
    written->WriteBuffer(document.data(), std::int64_t(document.size()));
    // Released only after the write succeeded; until then an exception frees the stream.
    stream = written.release();
    return true;
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Chyba při ukládání do souboru!!"_cp, MB_OK);
  } catch (...) {
    ShowMessageBox("Neznáma  chyba při ukládání do souboru"_cp, "Chyba!!", MB_OK);
  }
  return false;
}

AnsiString TKXXSDExporter::GetErrors() const {
  AnsiString text;
  // Without a tree the result is an empty text, the same as a caller could get before any export.
  if (!m_root) return text;
  XSD::VorlinLog log;
  m_root->CollectErrors(log);
  log.GenerateOutput(text);
  return text;
}

AnsiString TKXXSDExporter::GetWarnings() const {
  AnsiString text;
  if (!m_root) return text;
  XSD::VorlinLog log;
  // Reads the tree as the last export left it and uses a log of its own, apart from the one in
  // GetErrors.
  m_root->CollectWarnings(log);
  log.GenerateOutput(text);
  return text;
}
