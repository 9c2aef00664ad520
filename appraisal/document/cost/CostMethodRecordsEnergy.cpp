/*
 * Lays out the records for a building's energy certificate, its technical state and its energy
 * equipment, and registers the three classes. Choices are mostly kept as numeric codes, dates as
 * text and measured figures as doubles. Each class has a routine that sets some of its items when
 * a record is created, and InitCostVariant creates the energy and state records for a new
 * building. None of the classes has a conversion, as all are at version 0.
 */
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/cost/CostMethodRecordsDefaults.h"
#include "appraisal/document/cost/CostMethodRecordsTables.h"

namespace {

using namespace costmethod;

// The six double rows are exactly the items that InitEnergyCertificate starts at KX_NaN; a further
// figure added here needs adding there too, or it will not start out as empty in the same way. The
// texts are saved here, unlike those of the energy data.
DataItem energyCertificateItems[] = {
    Saved("Energeticky prukaz", dtDword),
    Saved("Energeticky prukaz J", dtDword),
    Saved("Energeticky prukaz ze dne", dtString),
    Saved("Energeticky prukaz J ze dne", dtString),
    Saved("Celkova dodana energie", dtDouble),
    Saved("Energeticky vztazna plocha", dtDouble),
    Saved("Merna spotreba energie", dtDouble),
    Saved("Primarni energie", dtDouble),
    Saved("Vykon zdroju", dtDouble),
    Saved("Referencni energie", dtDouble),
    Saved("NoRefEnergy", dtBool),
    Saved("Hlavni zdroj energie", dtDword),
    Saved("Vyhlaska PENB", dtDword),
    Saved("Zpracovatel PENB", dtString),
    Saved("Evidencni cislo prukazu PENB", dtString),
    Saved("Vyhlaska PENB txt", dtString),
    Saved("Energeticky prukaz txt", dtString),
    Saved("IsReferencniEnergie", dtBool),
    Saved("IsVykonZdroju", dtBool),
    Saved("Is Energeticky prukaz", dtBool),
    Saved("Duvod nezajisteni", dtDword),
    Saved("Duvod komentar", dtString),
    EndOfTable(),
};

// Years are words and dates are strings, so the two kinds need different setters.
// InitTechnicalState sets just the reconstruction code and the completion date.
DataItem technicalStateItems[] = {
    Saved("Datum dokonceni", dtString),
    Saved("Datum zmeny", dtString),
    Saved("Datum rekonstrukce", dtString),
    Saved("Rekonstrukce", dtDword),
    Saved("Rok dilci rekonstrukce", dtWord),
    Saved("Rok celkove rekonstrukce", dtWord),
    Saved("Rok rek strecha", dtWord),
    Saved("Rok rek fasada", dtWord),
    Saved("Rok rek okna", dtWord),
    Saved("Rok rek interier", dtWord),
    Saved("Zatepleni", dtDword),
    Saved("Zaskleni", dtDword),
    Saved("Technicky stav", dtByte),
    EndOfTable(),
};

// The codes are saved and their texts are run-time, so the texts have to be produced again from
// the codes. A text usually bears the name of its code with " txt" added. Two differ: "Technicky
// stav txt" has its code in the technical state record, and "Zpusob vetrani txt" belongs to
// "Zpusob vetrani nemovitosti". Some codes, such as "Klimatizace", have no text row.
DataItem energyDataItems[] = {
    Saved("Doplnkovy zdroj vytapeni", dtDword),
    Saved("Vyuziti doplnkoveho zdroje", dtDword),
    Saved("Typ svitidel", dtDword),
    Saved("Zatepleni sten", dtDword),
    Saved("Zatepleni strech", dtDword),
    Saved("Zatepleni podlahy", dtDword),
    Saved("Vymena otvoru", dtDword),
    Saved("Zdroj ohrevu TV", dtDword),
    Saved("Solar pro TV", dtDword),
    Saved("Stari solaru", dtDword),
    Saved("Pocet solaru", dtWord),
    Saved("Klimatizace", dtDword),
    Saved("Stinici technika", dtDword),
    Saved("Rekuperace", dtDword),
    Saved("Pouziti rekuperace", dtDword),
    Saved("Fotovoltaika", dtDword),
    Saved("Vyuziti fotovoltaiky", dtDword),
    Saved("Rekuperace pro TUV", dtDword),
    Saved("Zpusob vetrani nemovitosti", dtDword),
    Saved("Vykon fotovoltaiky", dtDouble),
    Saved("Spotrebic nadstandard", dtDword),
    Saved("Spotrebic zemni", dtDword),
    RunTime("IsENA", dtBool),
    RunTime("Technicky stav txt", dtString),
    RunTime("Doplnkovy zdroj vytapeni txt", dtString),
    RunTime("Vyuziti doplnkoveho zdroje txt", dtString),
    RunTime("Typ svitidel txt", dtString),
    RunTime("Zatepleni sten txt", dtString),
    RunTime("Zatepleni strech txt", dtString),
    RunTime("Zatepleni podlahy txt", dtString),
    RunTime("Vymena otvoru txt", dtString),
    RunTime("Zdroj ohrevu TV txt", dtString),
    RunTime("Solar pro TV txt", dtString),
    RunTime("Stari solaru txt", dtString),
    RunTime("IsTermickySystem", dtBool),
    RunTime("Pouziti rekuperace txt", dtString),
    RunTime("Vyuziti fotovoltaiky txt", dtString),
    RunTime("Zpusob vetrani txt", dtString),
    EndOfTable(),
};

}  // namespace

namespace costmethod {

void DeclareEnergyClasses() {
  // The starting values matter most here, because they keep missing energy figures apart from
  // zeros.
  DC_ENERGETICKY_PRUKAZ.Declare("DC_ENERGETICKY_PRUKAZ", 0, energyCertificateItems, 0, InitEnergyCertificate,
                                nullptr, true);
  DC_TECHNICKY_STAV_BUDOVY.Declare("DC_TECHNICKY_STAV_BUDOVY", 0, technicalStateItems, 0, InitTechnicalState,
                                   nullptr, true);
  DC_DATA_ENA.Declare("DC_DATA_ENA", 0, energyDataItems, 0, InitEnergyData, nullptr, true);
}

}  // namespace costmethod
