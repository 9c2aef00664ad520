#pragma once

#include <cstdint>

class TKXDataObject;

// Turns every answered risk item of the appraisal's four risk arrays ("Rizika pravo", "Rizika
// misto", "Rizika bremeno", "Rizika stav") that its methodology defines into a DC_XML_RIZIKO at
// the end of the export's list ("PravniStav", "PolohaNemovitosti", "VecnaBremena",
// "OstatniRizika"), and returns the risk classification bits of the answers. appraisalRoot is
// the appraisal's root record (the definitions depend on its methodology, property and
// building), risks its "Rizika" record, exportRisks the export's "Rizika" object.
std::uint32_t BuildExportRiskLists(TKXDataObject* appraisalRoot, TKXDataObject* exportRisks, TKXDataObject* risks);
