#pragma once

#include <cstdint>

class ProtocolRefresh;
class TKXDataObject;
struct SelItem;

// What the protocol editor's switches and choices change in the record and in the window,
// without the window: each handler returns the layout the window applies.

// "Původní rozpočet změněn:" ("Rozpocet zmenen"): 1 the budget was changed.
struct BudgetLayout {
  const char* costsLabel;
  bool originalCostsShown;  // "Původní rozpočtové náklady celkem:" with its field
  bool commentShown;        // "Komentář ke změně rozpočtu"
  bool costsEditable;       // KXDoubleEdit001 ("Naklady")
  bool hintShown;           // "(rozpočtové náklady lze upravit na záložce ...)"
  bool extraRowShown;       // the construction sheet's new-line row
  bool demolitionPriceShown;
};
// A change from binding the record (fromLoading) copies and recomputes nothing. costKind is the
// appraisal's "Posouzeni nakladu.Typ konstrukce", appraisalKind its "Druh odhadu".
BudgetLayout BudgetChanged(TKXDataObject& protocol, std::uint32_t methodologyGroup, std::uint8_t costKind,
                           std::uint8_t appraisalKind, bool fromLoading, ProtocolRefresh& refresh);

// The automatic switches "IsAutoProstaveno", "IsAutoNakladyND", "IsAutoCenaStavby" and the
// manual land price "IsManualCenaPozemku": whether the value field they govern is editable and
// whether its "Zdůvodnění" shows (only the first two have one).
struct SwitchLayout {
  bool valueEditable;
  bool reasonShown;
};
SwitchLayout SwitchLayoutOf(const char* item, bool value, std::uint32_t methodologyGroup);

// "Kontrola smlouvy o dílo:": the contract's text shows only while the answer is not 0.
bool ContractTextShown(TKXDataObject& protocol);

// "Hodnota SP" or "Procento SP" edited: "Zastava SP" is that share of the value.
void SupervisionValueEdited(TKXDataObject& protocol, ProtocolRefresh& refresh);

// The energy certificate's category ("Energeticky prukaz"): with a category 1 to 7 the date
// row and the figures show; without one the reason row takes the date row's place.
struct EnergyCategoryLayout {
  bool certificateShown;
  bool reasonShown;
};
EnergyCategoryLayout EnergyCategoryChanged(TKXDataObject& protocol);
// The decree ("Vyhlaska PENB"): its text; answers whether the reference energy's row shows.
bool EnergyDecreeChanged(TKXDataObject& protocol);
// The reasons offered without a certificate: methodology group 1's, group 102's, or the twelve
// of every other group.
const SelItem* MissingCertificateReasons(std::uint32_t methodologyGroup);
// The reason chosen: its text from the twelve reasons of the other groups, whichever list the
// window shows.
void MissingCertificateReasonChanged(TKXDataObject& protocol);
// "Merna spotreba energie" or "Energeticky vztazna plocha" edited: the total delivered energy
// when both are filled.
void EnergyFigureEdited(TKXDataObject& protocol, ProtocolRefresh& refresh);
// Methodology group 1, and group 105 for property groups 1 to 5, hide the row of the combined
// sources' power ("Vykon zdroju").
bool SourcePowerRowShown(std::uint32_t methodologyGroup, std::uint32_t propertyGroup);
