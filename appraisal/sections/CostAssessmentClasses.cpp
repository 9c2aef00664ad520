/*
 * Describes the records of the cost assessment to the data layer: the items each class holds,
 * which of them are saved, and the values a new record starts with. The assessment holds its
 * construction lines in three lists of one line class, and its references to buildings in a list
 * of another class. Registration hands the static item tables and the init routines to the class
 * objects, so it has to run before such records are created. The item names are the keys by which
 * other code reads and writes the values, so renaming one means changing each place that uses it.
 */
#include "appraisal/sections/CostAssessmentClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_POSOUZENI_NAKLADU_ITEM;
TKXDataClass DC_OBJEKTY_REF;
TKXDataClass DC_POSOUZENI_NAKLADU;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// One construction line; prices in Kč, the completion in per cent.
DataItem costItemItems[] = {
    Saved("Idx", dtDword),
    Saved("Konstrukce", dtString, nullptr, "Název konstrukce"_cp),
    Saved("Popis", dtString, nullptr, "Popis konstrukce"),
    Saved("Cena", dtDouble, nullptr, "Cena konstrukce"),
    Saved("CenaBezDPH", dtDouble, nullptr, "Cena konstrukce bez DPH"),
    Saved("Rozestavenost", dtDouble, nullptr, "Rozestavenost"),
    EndOfTable(),
};

// The title deeds' index of a valued building.
DataItem objektyRefItems[] = {
    Saved("StavbaLVIndex", dtDword),
    EndOfTable(),
};

// The flags left out of the file are recomputed before every report.
DataItem posouzeniItems[] = {
    Saved("IsInitialized", dtBool),
    Saved("Typ konstrukce", dtByte),
    Saved("Typ bourani", dtByte),
    Saved("Manualni Vybaveni", dtList, &DC_POSOUZENI_NAKLADU_ITEM),
    Saved("Automaticke Vybaveni", dtList, &DC_POSOUZENI_NAKLADU_ITEM),
    Saved("IsHypotekaProBudoucnost", dtBool),
    Saved("IsPosouzeniText5Vet", dtBool),
    Saved("Manualni Vybaveni ZH", dtList, &DC_POSOUZENI_NAKLADU_ITEM),
    Saved("IsZelenejsiHypo", dtBool),
    Saved("IsStanovitNaklady", dtBool),
    Saved("IsStanovitCelkoveNaklady", dtBool),
    Saved("IsNakladyManual", dtBool),
    Saved("IsAllowedRozestavenost", dtBool),
    Saved("Cena bourani klienta", dtDouble),
    Saved("Cena bourani klienta bez DPH", dtDouble),
    Saved("CN klienta", dtDouble),
    Saved("CN klienta ZH", dtDouble),
    Saved("CN klienta bez DPH", dtDouble),
    Saved("NR klienta", dtDouble),
    Saved("CN odhadce", dtDouble),
    Saved("NR odhadce", dtDouble),
    Saved("Stanovena mira", dtDouble),
    Saved("CN mira", dtDouble),
    Saved("NR mira", dtDouble),
    Saved("CN doporucene", dtDouble),
    Saved("NR doporucene", dtDouble),
    Saved("Cena bourani", dtDouble),
    Saved("Naklady stavba", dtDouble),
    Saved("Naklady ostatni", dtDouble),
    Saved("Rozestavenost stavba", dtDouble),
    Saved("Rozestavenost ostatni", dtDouble),
    Saved("Celkova rozestavenost", dtDouble),
    Saved("Celkova cena", dtDouble),
    Saved("IsRozpocet", dtBool),
    Saved("Rozpocet", dtDouble),
    Saved("IsDoporuceneManual", dtBool),
    Saved("ZpusobProvedeni", dtDword),
    Saved("ZpusobStanoveni", dtDword),
    Saved("RelevantnostRozpoctu", dtDword),
    Saved("IsRelevantnostRozpoctuManual", dtBool),
    Saved("StavebniRad", dtDword),
    Saved("ZpusobProvedeni txt", dtString),
    Saved("RelevantnostRozpoctu txt", dtString),
    Saved("StavebniRad txt", dtString),
    Saved("Zduvodneni", dtRichText),
    Saved("Stanovisko", dtRichText),
    Saved("StavebniPovoleniPredlozeno", dtDword),
    Saved("DatumZahajeniRizeni", dtString),
    Saved("VelkaRenovace", dtDword),
    Saved("StavbyVRekonstrukci", dtList, &DC_OBJEKTY_REF),
    RunTime("IsManualniVybaveni", dtBool),
    RunTime("IsAutomatickeVybaveni", dtBool),
    RunTime("IsSimple", dtBool),
    RunTime("IsSvepomoc", dtBool),
    RunTime("IsCelkoveNaklady", dtBool),
    RunTime("IsZahajeniRizeni", dtBool),
    Saved("SazbaDPH", dtDouble),
    RunTime("IsManualniBezDPH", dtBool),
    EndOfTable(),
};

// The green constructions; the first two qualify for the green mortgage by themselves, so
// their order matters.
constexpr const char* kGreenConstructions[] = {
    "Tepelné čerpadlo"_cp,
    "Fotovoltaika včetně baterie"_cp,
    "Zateplení budovy"_cp,
    "Výměna vytápění a příprava TUV"_cp,
    "Dobíjecí stanice pro eletromobily"_cp,
    "Stínící technika"_cp,
    "Zelená střecha"_cp,
    "Rekuperace (řízené větrání)"_cp,
    "Úspora vody"_cp,
    "Výměna stávajících oken a vnějších dveří za nová energeticky účinná"_cp,
};

// A new construction line starts as 0 per cent complete, so its completion has a defined value
// before anyone enters one.
void InitCostAssessmentItem(TKXDataObject* object) { object->SetDouble("Rozestavenost", 0.0); }

// 255: the way the client's costs are given is not chosen yet.
void InitCostAssessment(TKXDataObject* object) {
  object->SetBool("IsInitialized", false);
  // The value 255 is kept apart from 0, which is a real choice. Code that tests this item for "not
  // 0" therefore also takes the unchosen state, as the estimate for a new building does when it
  // decides whether to count the demolition price.
  object->SetByte("Typ konstrukce", 255);
  object->SetByte("Typ bourani", 0);
  // These two flags steer the appraiser's estimate: while this one is false the estimate writes
  // "CN odhadce", and while the next one is true it writes "NR odhadce". A new assessment thus has
  // both figures computed, and changing either default stops or starts the overwriting of a typed
  // figure.
  object->SetBool("IsStanovitCelkoveNaklady", false);
  object->SetBool("IsStanovitNaklady", true);
  object->SetBool("IsNakladyManual", true);
  // A new assessment gets one line per green construction, in table order, so the two that qualify
  // by themselves stand first in the list. Only the name is set here. A line that cannot be
  // appended is skipped, which would move the later ones up.
  for (const char* construction : kGreenConstructions)
    if (TKXDataObject* line = AppendListRecord(object, "Manualni Vybaveni ZH"))
      line->SetString("Konstrukce", construction);
}

}  // namespace

void RegisterCostAssessmentClasses() {
  static bool declared = false;
  if (declared) return;
  // The flag is set before the declarations, so a call made while they run returns at once instead
  // of declaring the classes twice.
  declared = true;
  DC_POSOUZENI_NAKLADU_ITEM.Declare("DC_POSOUZENI_NAKLADU_ITEM", 0, costItemItems, 0, InitCostAssessmentItem, nullptr,
                                    true);
  DC_OBJEKTY_REF.Declare("DC_OBJEKTY_REF", 0, objektyRefItems, 0, nullptr, nullptr, true);
  // The assessment comes last because its item table points to the two classes declared above, and
  // because its init routine appends lines of the first one.
  DC_POSOUZENI_NAKLADU.Declare("DC_POSOUZENI_NAKLADU", 0, posouzeniItems, 0, InitCostAssessment, nullptr, true);
}
