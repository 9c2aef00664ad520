#pragma once

class TKXDataObject;

// What the findings chapter of a report prints beside the findings section ("Nalez") itself:
// the panels a methodology shows, the chosen codes in words, the reconstruction and access
// texts and the energy label (DC_NALEZ_V record).
//
// Two derived texts of the section, "Datum zmeny" and "Datum rekonstrukce", are cleared and
// made again from the reconstruction years, and "Celkova dodana energie" is recomputed for a
// valid energy label, so that a report made twice leaves the same section. root is the
// appraisal's root record.
void FillFindingsReport(TKXDataObject& root, TKXDataObject& result);
