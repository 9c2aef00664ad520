#pragma once

#include <cstdint>

class TKXDataObject;

// The energy certificate in ČSOB's appraisal XML: only the certificate's date
// (TBankDescription::certificateXml).
void WriteCsobEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                   std::int16_t methodology, std::int16_t subject);
