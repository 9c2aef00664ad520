// Signed data packages arrive by e-mail: the header, the archive inside it, the four entries
// taken out of it and the detached signatures checked over them, all from the package's bytes.
#include "FuzzInput.h"

#include "services/banks/bh/packages/XdeImportRules.h"
#include "services/banks/bh/packages/XdePackageReader.h"

namespace xdepackagefuzz {

TAXARO_FUZZ_ENTRY(xde_package) {
  std::unique_ptr<TZipReader> archive;
  try {
    archive = OpenXdeArchive(std::string(BytesOf(data, size)));
  } catch (const Exception&) {
    return 0;
  }
  const TXdePackageEntries entries = ReadXdePackageEntries(*archive, "Praha-BH2-17.xde", nullptr);
  for (const auto* entry : {&entries.pdf, &entries.pdfSignature, &entries.pos, &entries.posSignature})
    if (*entry && (*entry)->size() > kXdeEntrySizeLimit) Broken("an entry above the limit");
  if (XdeCompleteness(entries, false).complete) ExamineXdeSignatures(entries, false);
  return 0;
}

}  // namespace xdepackagefuzz
