/*
 * Collects the appraisal's additional figures into the export object's "ExtendedData". Most direct
 * values are read from the root record by item path, while wear, heating and the two construction
 * ratings come from the first method of the first building object. The state class decides which
 * pair of reproduction values is taken.
 */
#include "services/xmlexport/protocol/ProtocolExtendedData.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"
#include "services/xmlexport/protocol/ProtocolExportContext.h"

#include <cstdint>
#include <cstring>

namespace {

// The whole code has to match, in the same case. An object without a section, or a section without
// a code, simply does not match.
bool HasSectionCode(TKXObject& object, const char* code) {
  return object.GetSection() && object.GetSection()->code && std::strcmp(object.GetSection()->code, code) == 0;
}

// A byte whose 255 means "none" as the export's Dword.
std::uint32_t ProtocolByteToDword(std::uint8_t value) { return value == 255 ? kExportNoDword : value; }

void ExportBuildingMethodValues(TKXDataObject& ext, TKXMethod* method) {
  // Only the wear is marked as having no value; the other three items are not touched and keep
  // what the new export object gave them.
  if (!method) {
    // Without a building there is no wear to state: the optional element is left out.
    ext.SetDouble("Opotrebeni", kExportNoDouble);
    return;
  }
  TKXDataObject& m = method->GetData();
  ext.SetDouble("Opotrebeni", m.GetDouble("Opotrebeni.Opotrebeni"));
  ext.SetDword("ZpusobProvedeniVystavby", m.GetDword("ZpusobProvedeni"));
  ext.SetDword("RelevantnostRozpoctu", m.GetDword("RelevantnostRozpoctu"));
  ext.SetDword("Vytapeni", m.GetDword("Vytapeni"));
}

}  // namespace

TKXMethod* FindFirstObjectMethod(TKXReview* appraisal, const char* bundle, const char* sectionCode) {
  if (!appraisal) return nullptr;
  TKXDataClassObject& root = appraisal->GetRootData();
  // The type is tested first, so GetBundle is asked only for an item that really is a bundle.
  if (root.TestData(bundle) != dtBundle) return nullptr;
  TKXList* objects = root.GetBundle(bundle);
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    // The search ends at the first object with the code, even if it has no method; a later object
    // of the same section is then not tried.
    if (object && HasSectionCode(*object, sectionCode)) return FirstMethodOfObject(*object);
  }
  return nullptr;
}

void ExportProtocolExtendedData(const ProtocolExportContext& context) {
  TKXDataObject& ext = *context.target->GetDataObject("ExtendedData");
  TKXDataObject& data = *context.data;
  // State class 1 reads the "SS" items; 2 (new building) and 3 (reconstruction) both read the "BS"
  // items.
  const bool existing = context.stateClass == 1;
  ext.SetDouble("ReprodukcniHodnotaCelkem",
                data.GetDouble(existing ? "Rekapitulace.Reprodukcni poj SS" : "Rekapitulace.Reprodukcni poj BS"));
  ext.SetDouble("ReprodukcniHodnotaHlavniStavby", data.GetDouble(existing ? "Rekapitulace.Reprodukcni stavby SS"
                                                                            : "Rekapitulace.Reprodukcni stavby BS"));
  ExportBuildingMethodValues(ext, FindFirstObjectMethod(context.appraisal, "Objects", "SG_OBJEKTY"));
  // This item and the risk rating are bytes: 3 is written as 3, but 255 becomes kExportNoDword.
  // The items read with GetDword are passed on unchanged.
  ext.SetDword("StavebneTechnickyStav", ProtocolByteToDword(data.GetByte("Nalez.Technicky stav")));
  ext.SetDword("RatingRizika", ProtocolByteToDword(data.GetByte("Rizika.Rating rizika")));
  ext.SetDword("PolohaVObci", data.GetDword("Nalez.Poloha v obci"));
  ext.SetDword("ProdejnostNemovitosti", data.GetDword("Rekapitulace.Prodejnost"));
  ext.SetDouble("ZapocitatelnaPlocha", data.GetDouble("Rekapitulace.JCZP Plocha"));
  ext.SetDouble("JednotkovaCenaZapPlochy", data.GetDouble("Rekapitulace.JCZP Jednotkova cena"));
  ext.SetDouble("HodnotaGarazi", data.GetDouble("Rekapitulace.JCZP Garaze"));
  ext.SetDouble("HodnotaVenkovnichUprav", data.GetDouble("Rekapitulace.JCZP Venkovni upravy"));
  ext.SetDouble("ProcentoVenkovnichUprav", data.GetDouble("Rekapitulace.JCZP Venkovni upravy sazba"));
}
