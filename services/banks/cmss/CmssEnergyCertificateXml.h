#pragma once

#include <cstdint>

class TKXDataObject;

// The energy certificate in the building society's appraisal XML: its date and, for a building
// with a certificate, its figures, main source and number (TBankDescription::certificateXml).
void WriteCmssEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                   std::int16_t methodology, std::int16_t subject);
