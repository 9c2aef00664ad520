#pragma once

#include <cstdint>

class TKXDataObject;

// The energy certificate in the group's appraisal XML: its figures with the reference energy and
// the sources' output, or the reason for its absence (TBankDescription::certificateXml).
void WriteHsEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                 std::int16_t methodology, std::int16_t subject);
