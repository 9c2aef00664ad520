#pragma once

#include <optional>

class TKXDataObject;

// The total delivered energy of a building's energy certificate, in MWh a year: the reference
// area times the delivered energy per m2; none unless both are filled.
std::optional<double> TotalDeliveredEnergy(std::optional<double> area, std::optional<double> consumption);
// The same in a certificate's record: "Celkova dodana energie" from "Energeticky vztazna
// plocha" and "Merna spotreba energie", empty unless both are filled.
void UpdateTotalDeliveredEnergy(TKXDataObject& certificate);
