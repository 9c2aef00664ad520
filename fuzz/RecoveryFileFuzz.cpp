// Recovery files as the start-up after a crash finds them: the class to create, the file name
// the document had and its body, read back into a document by LoadDocumentFile under a small
// methodology of the harness's own. The class named must be a registered document class;
// nothing the file names is written to.
#include "FuzzInput.h"
#include "FuzzMethodology.h"

#include "framework/document/KXDocument.h"
#include "platform/rtl/system/Exception.h"

#include <cstdio>
#include <memory>
#include <string>

namespace recoveryfilefuzz {

// One file in the run's folder, rewritten for every input.
const std::string& RecoveryPath() {
  static const std::string path = FuzzFolder() + "/posudek.rec";
  return path;
}

void WriteRecoveryFile(std::string_view bytes) {
  std::FILE* file = std::fopen(RecoveryPath().c_str(), "wb");
  if (!file) Broken("the recovery file of the harness cannot be written");
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

TAXARO_FUZZ_ENTRY(recovery_file) {
  fuzzmethodology::FuzzMethodology();
  WriteRecoveryFile(BytesOf(data, size));
  try {
    std::unique_ptr<TKXDocument> document(LoadDocumentFile(RecoveryPath()));
  } catch (const Exception&) {
  }
  std::remove(RecoveryPath().c_str());
  return 0;
}

}  // namespace recoveryfilefuzz
