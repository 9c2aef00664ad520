#pragma once

#include <cstdint>

class TKXDataObject;

// The sub-record "DataENA" of a building record of the appraisal XML export: the building's
// state, its energy certificate and its energy equipment.

// Completion, technical state (counted from 1) and reconstruction (recoded as the findings
// are) from a state record: the findings "Nalez" or a building's "TechnickyStav".
void FillBuildingStateData(TKXDataObject& ena, TKXDataObject& state);

// The certificate of classes 1 to 7 with its values, or the reason why there is none.
void FillCertificateEnergyData(TKXDataObject& ena, TKXDataObject& certificate, std::int16_t methodology);

// Which parts of the equipment a record carries; the ones it lacks are left as they are.
struct EnergyEquipmentParts {
  // "RizeneVetrani" and "RozsahPouzitiRV" from the heat recovery.
  bool controlledVentilation;
  // "NadstandardniSpotrebice" and "SpotrebiceNaZemniPlyn".
  bool appliances;
  // "RekuperaceProTUV" and "ZpusobVetraniNemovitosti" from the data; without them -1 and empty.
  bool ventilationKind;
};

// The equipment from the building's own energy data ("DC_DATA_ENA").
void FillEnergyEquipment(TKXDataObject& ena, TKXDataObject& equipment, EnergyEquipmentParts parts);

// No equipment: empty texts, no panels, -1 for the choices and no photovoltaic power.
void ClearEnergyEquipment(TKXDataObject& ena);

// The low byte of a code, as the signed number that the supplementary-heating and solar
// choices keep.
std::int32_t LowSignedByte(std::uint32_t code);
