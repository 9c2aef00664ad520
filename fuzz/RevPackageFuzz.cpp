// The REV system's data package: the archive's entries recognised by name, each read within the
// entry limit, and at most the bounded number of entries listed.
#include "FuzzInput.h"

#include "appraisal/identification/deeds/RevPackage.h"
#include "platform/zip/ZipReader.h"

namespace revpackagefuzz {

TAXARO_FUZZ_ENTRY(rev_package) {
  try {
    int visited = 0;
    const int entries = WalkRevPackage(std::string(BytesOf(data, size)), true,
                                       [&visited](RevPackageEntry kind, const std::string& bytes) {
                                         if (kind == RevPackageEntry::other) Broken("an entry visited by no name");
                                         if (bytes.size() > kRevPackageEntryLimit) Broken("an entry above the limit");
                                         ++visited;
                                       });
    if (entries > kRevPackageMaxEntries || visited > entries) Broken("more entries than the archive may list");
  } catch (const EZipError& fault) {
    if (fault.Message().empty()) Broken("a refused package without a message");
  }
  return 0;
}

}  // namespace revpackagefuzz
