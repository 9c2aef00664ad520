/*
 * Turns a protocol type into the choices offered, the flags and name kept in the record, and the
 * arrangement of the editor's panels. Names and flags sit in arrays indexed by type - 1, and the
 * choice lists and layouts draw on the same names. ApplyProtocolType is the one step that writes:
 * it reads the type from the record, builds the layout, stores the flags and the name, and returns
 * the layout for the caller to use.
 */
#include "services/protocols/editor/ProtocolTypes.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/BankRegistry.h"

namespace {

constexpr const char* kProtocolTypeNames[] = {
    "Zpráva o stavu výstavby"_cp,
    "Protokol o stavu výstavby"_cp,
    "Zpráva o stavu výstavby spojená se stavebním monitoringem"_cp,
    "Protokol o pojistné události"_cp,
};

// Each row carries its own type number, so the order shown, 1, 3, 2, 4, need not follow the
// numbers. The end row is needed because the array is handed out as a bare pointer without a
// length.
const SelItem kMonitoringProtocolTypes[] = {
    PlainSelItem(1, kProtocolTypeNames[0]), PlainSelItem(3, kProtocolTypeNames[2]),
    PlainSelItem(2, kProtocolTypeNames[1]), PlainSelItem(4, kProtocolTypeNames[3]), kSelItemEndRow,
};
const SelItem kOtherProtocolTypes[] = {
    PlainSelItem(1, kProtocolTypeNames[0]),
    PlainSelItem(2, kProtocolTypeNames[1]),
    PlainSelItem(4, kProtocolTypeNames[3]),
    kSelItemEndRow,
};

// ApplyProtocolType compares these pointers and not their text, so a layout's flagItem must be
// taken from this array.
constexpr const char* kTypeFlags[] = {"IsVystavba", "IsAktualizace", "IsSAO", "IsPojistna"};

// Types 1 and 3: the state of the construction with the current prices.
std::vector<const char*> ConstructionReportPanels(bool energyPanel) {
  std::vector<const char*> panels = {"KXPanel45", "KXPanel42"};
  // Insertion order is stacking order, so the energy panel has to be added between KXPanel42 and
  // KXPanel26.
  if (energyPanel) panels.push_back("KXPanelPENB");
  for (const char* panel : {"KXPanel26", "KXPanel67", "KXPanel66", "KXPanel65", "KXPanel64", "KXPanel71", "KXPanel22"})
    panels.push_back(panel);
  return panels;
}

}  // namespace

std::vector<std::uint8_t> ProtocolAllowedTypes(std::int16_t methodology) {
  const TBankProtocols* row = MethodologyProtocolInfo(methodology);
  std::vector<std::uint8_t> types;
  // Entry i stands for type i + 1: with only entries 0 and 2 set, the result is {1, 3}.
  for (std::uint8_t i = 0; i < 4; ++i)
    if (row->kinds[i]) types.push_back(std::uint8_t(i + 1));
  return types;
}

const SelItem* ProtocolTypeChoices(std::uint32_t methodologyGroup) {
  return GroupHasTrait(TBankTrait::MonitoringReportType, methodologyGroup) ? kMonitoringProtocolTypes
                                                                                     : kOtherProtocolTypes;
}

ProtocolTypeLayout ProtocolTypeLayoutOf(std::uint8_t type, std::uint32_t methodologyGroup) {
  const bool energyPanel = GroupHasTrait(TBankTrait::EnergyCertificatePanel, methodologyGroup);
  switch (type) {
    // Type 2 hides KXPanel26 and names KXPanel67, 66, 65 and 64 in none of its lists, whereas
    // types 1 and 3 stack all five.
    case 2: {
      std::vector<const char*> panels = {"KXPanel45", "KXPanel42"};
      if (energyPanel) panels.push_back("KXPanelPENB");
      panels.push_back("KXPanel71");
      panels.push_back("KXPanel22");
      return {kTypeFlags[1], true, false, panels, {"KXPanel5", "KXPanel24", "KXPanel26"}, {}, kProtocolTypeNames[1]};
    }
    case 3:
      return {kTypeFlags[2], true, true, ConstructionReportPanels(energyPanel), {"KXPanel5", "KXPanel24", "KXPanel70"},
              {}, kProtocolTypeNames[2]};
    // The energy panel is hidden here whatever the methodology group, so type 4 has a single
    // layout for all groups.
    case 4:
      return {kTypeFlags[3],
              false,
              false,
              {"KXPanel5", "KXPanel24", "KXPanel26", "KXPanel70", "KXPanel22"},
              {"KXPanel45", "KXPanel42", "KXPanelPENB", "KXPanel71"},
              {"KXPanel67", "KXPanel66", "KXPanel65", "KXPanel64"},
              kProtocolTypeNames[3]};
    default:
      return {kTypeFlags[0], true, false, ConstructionReportPanels(energyPanel), {"KXPanel5", "KXPanel24", "KXPanel70"},
              {}, kProtocolTypeNames[0]};
  }
}

ProtocolTypeLayout ApplyProtocolType(TKXDataObject& protocol, std::uint32_t methodologyGroup) {
  ProtocolTypeLayout layout = ProtocolTypeLayoutOf(protocol.GetByte("Typ protokolu"), methodologyGroup);
  // Writing all four flags in one pass clears the flag of the previous type when the type changes.
  for (const char* flag : kTypeFlags) protocol.SetBool(flag, flag == layout.flagItem);
  protocol.SetString("Nazev protokolu", layout.name);
  return layout;
}
