/*
 * Turns the kind code of each attached file into one boolean per table entry, walking from the
 * documents record through its documents to their files. Documents without a file list are passed
 * over.
 */
#include "appraisal/review/report/AttachmentKinds.h"

#include "core/data/KXDataObject.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <cstdint>

namespace {

struct KindFlag {
  const char* item;
  std::uint8_t kind;
  std::uint8_t alsoKind;
};

constexpr std::uint8_t kNoKind = 0;

// The kind 30 counts as a photograph of the first kind.
constexpr KindFlag kKindFlags[] = {
    {"IsDruhFoto1", 1, 30}, {"IsDruhFoto2", 2, kNoKind},  {"IsDruhFoto3", 3, kNoKind},
    {"IsDruhFoto33", 5, kNoKind}, {"IsDruhFoto4", 6, kNoKind}, {"IsDruhFoto5", 7, kNoKind},
    {"IsDruhFoto6", 8, kNoKind}, {"IsDruhFoto8", 9, kNoKind}, {"IsDruhText", 50, kNoKind},
};

void MarkFile(TKXDataObject& file) {
  const std::uint8_t kind = file.GetByte("Druh podkladu");
  // A file of kind 30 gets IsDruhFoto1 true and the rest false; a kind absent from the table gets
  // false throughout. The kNoKind test keeps a file of kind 0 from matching every entry that has
  // no second kind.
  for (const KindFlag& flag : kKindFlags)
    file.SetBool(flag.item, kind == flag.kind || (flag.alsoKind != kNoKind && kind == flag.alsoKind));
}

}  // namespace

void MarkAttachmentKinds(TKXDataObject& owner, const char* documentsRecord) {
  TKXDataObject* documents = SubRecord(owner, documentsRecord);
  if (!documents || documents->TestData("Podklady") != dtList) return;
  ForEachRow(documents->GetList("Podklady"), [](TKXDataObject& document) {
    if (document.TestData("Soubory") == dtList) ForEachRow(document.GetList("Soubory"), MarkFile);
  });
}
