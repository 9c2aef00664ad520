/*
 * Copies the energy certificate from an appraisal record into a protocol, driven by one table of
 * item names and kinds. Both public functions run the same copy and differ only in the path
 * prefix: the method keeps the items in a nested record, the findings keep them at their top
 * level. The findings variant then adds values derived from what was copied.
 */
#include "services/protocols/compute/ProtocolEnergyData.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "core/text/KXString.h"

#include <string>

namespace {

enum class EnergyItemKind { Code, Text, Number };

struct EnergyItem {
  const char* name;
  EnergyItemKind kind;
};

// An item has the same name in the source and in the protocol. A new entry is copied by both
// public functions, so it has to exist in both sources, and its kind must match the stored type,
// because it selects the accessor pair.
const EnergyItem kEnergyItems[] = {
    {"Energeticky prukaz", EnergyItemKind::Code},       {"Energeticky prukaz ze dne", EnergyItemKind::Text},
    {"Energeticky vztazna plocha", EnergyItemKind::Number}, {"Merna spotreba energie", EnergyItemKind::Number},
    {"Primarni energie", EnergyItemKind::Number},       {"Vyhlaska PENB", EnergyItemKind::Code},
    {"Zpracovatel PENB", EnergyItemKind::Text},         {"Duvod nezajisteni", EnergyItemKind::Code},
    {"Duvod komentar", EnergyItemKind::Text},           {"Vykon zdroju", EnergyItemKind::Number},
    {"Referencni energie", EnergyItemKind::Number},
};

void CopyEnergyItems(TKXDataObject& protocol, TKXDataObject& source, const std::string& prefix) {
  for (const EnergyItem& item : kEnergyItems) {
    const std::string path = prefix + item.name;
    switch (item.kind) {
      case EnergyItemKind::Code:
        protocol.SetDword(item.name, source.GetDword(path.c_str()));
        break;
      case EnergyItemKind::Text:
        protocol.SetString(item.name, source.GetString(path.c_str()));
        break;
      case EnergyItemKind::Number:
        protocol.SetDouble(item.name, source.GetDouble(path.c_str()));
        break;
    }
  }
}

void SetChoiceText(TKXDataObject& protocol, const char* textItem, std::uint32_t code, const SelItem* table) {
  // A code that is not in the table leaves the text item as it was.
  if (const SelItem* entry = FindSelItem(code, table)) protocol.SetString(textItem, entry->text);
}

}  // namespace

void CopyEnergyDataFromMethod(TKXDataObject& protocol, TKXDataObject& methodData) {
  CopyEnergyItems(protocol, methodData, "PENB.");
}

void CopyEnergyDataFromFindings(TKXDataObject& protocol, TKXDataObject& findings) {
  CopyEnergyItems(protocol, findings, "");
  const double area = findings.GetDouble("Energeticky vztazna plocha");
  const double consumption = findings.GetDouble("Merna spotreba energie");
  // An area of 150 and a consumption of 120 give 150 × 120 × 0.001 = 18. With either one empty the
  // total is not written.
  if (!is_NaN(area) && !is_NaN(consumption)) protocol.SetDouble("Celkova dodana energie", area * consumption * 0.001);
  // The codes are read back from the protocol, so these calls have to follow the copy.
  SetChoiceText(protocol, "Energeticky prukaz txt", protocol.GetDword("Energeticky prukaz"), CertificateCategoryItems);
  SetChoiceText(protocol, "Vyhlaska PENB txt", protocol.GetDword("Vyhlaska PENB"), CertificateDecreeItems);
}
