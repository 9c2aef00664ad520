#pragma once

#include <cstdint>

class TKXDataObject;

// The energy certificate in Raiffeisenbank's appraisal XML: the certificate's figures and main
// source, and the EU taxonomy's criterion of the reconstruction (TBankDescription::certificateXml).
void WriteRbEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                 std::int16_t methodology, std::int16_t subject);
