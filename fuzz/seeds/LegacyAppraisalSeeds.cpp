// Appraisals of the older program generation, made by the tests' writer of that format: one of
// each set of older methodologies (the HB group's with its title-deed block), one whose code
// the table lacks and one of a bank without conversion.
#include "SeedFolder.h"

#include "tests/support/LegacyAppraisalWriter.h"

void WriteLegacyAppraisalSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "legacy_appraisal");
  for (const legacywriter::SampleSet& set : legacywriter::kSampleSets)
    folder.Add(set.code, legacywriter::SampleLegacyFile(set));
  const legacywriter::Record empty("DC_REVIEW_DATA");
  folder.Add("unknown-code", legacywriter::LegacyFile("REV_NEZNAMA", empty, empty));
  folder.Add("without-conversion", legacywriter::LegacyFile("REV_KB", empty, empty));
}
