// The climate-risk provider's document, from a file or a data package: the import into a risk
// record, which either takes the whole document or leaves the record as it was, then the
// refresh of the level texts and the export names of every hazard.
#include "FuzzInput.h"

#include "appraisal/sections/risks/PhysicalRiskImport.h"
#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/files/Stream.h"

namespace physicalrisksfuzz {

TAXARO_FUZZ_ENTRY(physical_risks) {
  TMemoryStream stream;
  Fill(stream, BytesOf(data, size));
  TKXDataClassObject risks(&DC_RIZIKA);
  const std::uint8_t floodMark = risks.GetByte("Rizika misto.#0");
  TKXString error;
  if (!ImportPhysicalRisks(stream, risks, error)) {
    if (error.IsEmpty()) Broken("a refused document without a message");
    if (risks.GetBool("FyzickaRizikaHS.Loaded") || risks.GetByte("Rizika misto.#0") != floodMark)
      Broken("a refused document changed the record");
    return 0;
  }
  RefreshPhysicalRiskLevels(risks);
  for (int i = 0; i < kPhysicalHazardCount; ++i)
    UpdateRiskLevelName(*risks.GetDataObject((TKXString("FyzickaRizikaHS.") + PhysicalHazards()[i].record).c_str()));
  return 0;
}

}  // namespace physicalrisksfuzz
