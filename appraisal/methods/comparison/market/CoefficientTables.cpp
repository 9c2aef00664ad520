/*
 * Holds the rows from which coefficient definitions are made and the helpers that turn a row into
 * a labelled record. The tables carry no length, so a loop over them stops only at the
 * kEndOfCoefficientRows row, which must stay last in each.
 */
#include "appraisal/methods/comparison/market/CoefficientTables.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

const CoefficientRow MandatoryCoefficientTable[] = {
    {kEnergyCoefficient, "K8", "Energetická náročnost budovy"_cp},
    {kPhysicalRisksCoefficient, "K9", "Fyzická rizika"_cp},
    {kEndOfCoefficientRows, "", ""},
};

// Kind and position part at the seventh row: it has kind 8, yet CoefficientLabel(false, 7) labels
// it "K7".
const CoefficientRow BasicCoefficientTemplate[] = {
    {1, "K1", "Redukce pramene ceny"},
    {2, "K2", "Lokalita"},
    {3, "K3", "Velikost objektu"},
    {4, "K4", "Provedení a vybavení"_cp},
    {5, "K5", "Celkový stav"_cp},
    {6, "K6", "Vliv pozemku"},
    {8, "K7", "Úvaha zpracovatele ocenění"_cp},
    {kEndOfCoefficientRows, "", ""},
};

const CoefficientRow PenbCoefficientTemplate[] = {
    {1, "K1", "Redukce pramene ceny"},
    {2, "K2", "Lokalita"},
    {3, "K3", "Velikost objektu"},
    {4, "K4", "Provedení a vybavení"_cp},
    {5, "K5", "Celkový stav"_cp},
    {6, "K6", "Vliv pozemku"},
    {8, "K7", "Úvaha zpracovatele ocenění"_cp},
    {kEnergyCoefficient, "K8", "Energetická náročnost budovy"_cp},
    {kPhysicalRisksCoefficient, "K9", "Fyzická rizika"_cp},
    {kEndOfCoefficientRows, "", ""},
};

AnsiString CoefficientLabel(bool factorMode, std::size_t position) {
  return (factorMode ? "F" : "K") + std::to_string(position);
}

void AppendCoefficient(TKXDataObject& owner, std::uint32_t kind, const AnsiString& label, const char* name) {
  // When no record can be appended, the call does nothing and the caller is not told. The value is
  // not set here.
  if (TKXDataObject* coefficient = AppendListRecord(&owner, "Koeficienty")) {
    coefficient->SetDword("Typ", kind);
    coefficient->SetString("Id", label);
    coefficient->SetString("Nazev", name);
  }
}
