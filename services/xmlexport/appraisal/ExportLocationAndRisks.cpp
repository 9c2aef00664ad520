/*
 * Writes the coordinates and address point into "Poloha" and the risk data into "Rizika". The
 * methodology group switches two parts on, the energy risk word and the climate risks; the rest
 * goes out for every group. A coordinate, energy word or climate record without a usable source is
 * left out, so the target keeps what it had there. Climate risks are copied first and their level
 * names updated afterwards, on the copy.
 */
#include "services/xmlexport/appraisal/ExportLocationAndRisks.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportRiskLists.h"

#include <cmath>
#include <string>

namespace {

// The names of the hazard objects inside "FyzickaRizikaHS". A name the copied record does not have
// is skipped, and a hazard missing from this list would keep its level name as loaded.
const char* const kExportHazards[] = {
    "HeatStress", "RiverFlood", "DroughtStress", "Earthquake", "SeaLevelRise", "FireWeatherStress",
    "PrecipitationStress", "TropicalCyclone", "ExtratropicalStorm", "FlashFlood", "Hail", "StormSurge",
    "Tornado", "Tsunami", "Wildfire", "GlobalLandslide", "ColdStress",
};

// The coordinates are exchanged with a point whatever the user's separator: the conversion is
// given it, and the process-wide settings stay untouched.
void ExportPosition(TKXDataObject* deeds, TKXDataObject* position) {
  const TFormatSettings point = TFormatSettings::Invariant();
  const double latitude = deeds->GetDouble("GPS lat");
  // NaN marks a missing coordinate, which writes nothing. The fixed format keeps six decimals, so
  // 50.5 gives "50.500000".
  if (!std::isnan(latitude)) position->SetString("GPSLat", TKXString(FloatToStrF(latitude, ffFixed, 8, 6, point)));
  const double longitude = deeds->GetDouble("GPS lon");
  // The general format limits the significant digits to eight and adds no trailing zeros: 14.5
  // stays "14.5" and 14.4212536 gives "14.421254".
  if (!std::isnan(longitude))
    position->SetString("GPSLon", TKXString(FloatToStrF(longitude, ffGeneral, 8, 0, point)));
  const std::uint32_t code = deeds->GetDword("Adresa code");
  // The unsigned -1 means no address code and goes out as an empty text, not as 4294967295.
  position->SetString("AdresniMisto", TKXString(code == 4294967295u ? "" : std::to_string(code).c_str()));
}

// Null for a code outside 1 to 4 tells the caller to leave the item unwritten.
const char* EnergyRiskWord(std::uint32_t assessment) {
  switch (assessment) {
    case 1:
      return "ZHODNOCENO";
    case 2:
      return "NEZHODNOCENO";
    case 3:
      return "NENI_RELEVANTNI";
    case 4:
      return "ZHODNOCENO_DLE_PENB";
    default:
      return nullptr;
  }
}

void CopyRiskComment(TKXDataObject* risks, const char* from, TKXDataObject* exportRisks, const char* to) {
  TWPRtfStorage* source = risks->GetRichText(from);
  if (TWPRtfStorage* target = exportRisks->GetRichText(to))
    target->GetRtfText()->Assign(source ? source->GetRtfText() : nullptr);
}

void ExportClimateRisks(TKXDataObject* risks, TKXDataObject* exportRisks) {
  TKXDataObject* loaded = risks->GetDataObject("FyzickaRizikaHS");
  TKXDataObject* exported = exportRisks->GetDataObject("FyzickaRizikaHS");
  // Nothing is copied until the record is marked as loaded.
  if (!loaded || !exported || !loaded->GetBool("Loaded")) return;
  exported->Assign(loaded);
  // This must follow the copying, which would otherwise overwrite the updated names.
  for (const char* hazard : kExportHazards)
    if (TKXDataObject* object = exported->GetDataObject(hazard)) UpdateRiskLevelName(*object);
}

}  // namespace

void ExportLocationAndRisks(const AppraisalExportContext& context) {
  ExportPosition(context.data->GetDataObject("Listy vlastnictvi"), context.target->GetDataObject("Poloha"));
  TKXDataObject* risks = context.data->GetDataObject("Rizika");
  TKXDataObject* t = context.target->GetDataObject("Rizika");
  t->SetDword("RizikaExport", BuildExportRiskLists(context.data, t, risks));
  t->SetByte("RatingRizika", risks->GetByte("Rating rizika"));
  const auto group = std::uint32_t(context.methodologyGroup);
  if (GroupHasTrait(TBankTrait::EnergyRiskInXml, group)) {
    // Subject code 2004 is reported as not relevant whatever the assessment says. For other
    // subjects the assessment decides: 2 gives "NEZHODNOCENO", while 0 or 5 gives no word.
    const char* word = context.subjectCode == 2004
                           ? "NENI_RELEVANTNI"
                           : EnergyRiskWord(context.data->GetDword("Nalez.Energeticka narocnost ZH"));
    if (word) t->SetString("EnergetickeRiziko", TKXString(word));
  }
  CopyRiskComment(risks, "Popis rizik pravo", t, "KomentarPravniStav");
  CopyRiskComment(risks, "Popis rizik misto", t, "KomentarPolohaNemovitosti");
  CopyRiskComment(risks, "Popis rizik bremena", t, "KomentarVecnaBremena");
  CopyRiskComment(risks, "Popis rizik stav", t, "KomentarOstatniRizika");
  if (GroupHasTrait(TBankTrait::ClimateRisksInXml, group)) ExportClimateRisks(risks, t);
}
