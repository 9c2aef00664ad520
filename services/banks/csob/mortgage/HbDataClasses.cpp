/*
 * Brings the declarations of four groups into the single sequence of kHbClassOrder. Each name of
 * that list is looked up in the groups and its class is declared at once, so the order within a
 * group has no effect. A static flag lets only the first call do the work.
 */
#include "services/banks/csob/mortgage/HbDataClasses.h"

#include "services/banks/csob/mortgage/HbProtocolClasses.h"
#include "services/banks/csob/mortgage/HbSupervisionClasses.h"
#include "services/banks/csob/mortgage/HbAppraisalClasses.h"
#include "services/banks/csob/mortgage/HbReportClasses.h"

#include <cstring>
#include <initializer_list>

namespace {

// The bank's order of its classes.
constexpr const char* kHbClassOrder[] = {
    "DC_OLIN_KEY",
    "DC_SUPERVIZE_HB",
    "DC_TITULNI_ITEM_HB_V",
    "DC_TITULNI_HB_V",
    "DC_PROTOKOL_HB_V",
    "DC_SUPERVIZE_HB_V",
    "DC_HB_KONSTRUKCE_TISK",
    "DC_HB_POZEMEK",
    "DC_HB_OCENENI",
    "DC_HB_OCENENI_BS",
    "DC_HB_PRISLUSENSTVI_ITEM",
    "DC_HB_SOUBOR",
    "DC_HB_PODKLAD",
    "DC_HB_PODKLADY",
    "DC_HB_OCENENI_POZEMEK",
    "DC_HB_VYNOS_ITEM",
    "DC_HB_VYNOS",
    "DC_HB_PROTOKOLY_SUBITEM",
    "DC_HB_PROTOKOLY_ITEM",
    "DC_HB_JEDNOTKY_ITEM",
    "DC_HB_JEDNOTKY",
    "DC_HB_NALEZ",
    "DC_HB_NAKLAD_ITEM",
    "DC_HB_SN",
    "DC_HB_REKAPITULACE",
    "DC_HB_AREAL_ITEM",
    "DC_HB_ODHAD",
    "DC_HB_ODHAD_V",
    "DC_HB_PROTOKOL_V",
    "DC_HB_PROTOKOL_ITEM_EXPORT",
};

// Stops at the first declaration with that name. A name found in no group is passed over without a
// report, so an entry of the order list must match its declaration letter for letter.
void DeclareHbClass(const char* name, std::initializer_list<HbClassDeclarations> groups) {
  for (const HbClassDeclarations group : groups)
    for (const HbClassDeclaration& declaration : group)
      if (std::strcmp(declaration.name, name) == 0) {
        declaration.dataClass->Declare(declaration.name, declaration.version, declaration.items, 0, declaration.init,
                                       declaration.convert, true);
        return;
      }
}

}  // namespace

void RegisterHbDataClasses() {
  // Set before the loop, so a call made while the classes are being declared returns at once.
  static bool declared = false;
  if (declared) return;
  declared = true;
  for (const char* name : kHbClassOrder)
    DeclareHbClass(name, {HbSupervisionDeclarations(), HbProtocolDeclarations(), HbAppraisalDeclarations(),
                          HbReportDeclarations()});
}
