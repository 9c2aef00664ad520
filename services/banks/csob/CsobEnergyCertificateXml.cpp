/*
 * Copies the date of the energy certificate from the findings into the exported record, as text.
 */
#include "services/banks/csob/CsobEnergyCertificateXml.h"

#include "core/data/KXDataObject.h"

void WriteCsobEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool, std::int16_t,
                                   std::int16_t) {
  exported.SetString("DatumPorizeniEPC", findings.GetString("Energeticky prukaz ze dne"));
}
