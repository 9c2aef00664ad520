// Owner rows of the cadastre viewer's title deed. The selector byte chooses the reader: one
// record (0), one name (1), a street (2), a town (3), or a whole row (4) whose owner text,
// partner texts and share are the input's lines. No cadastre module runs: a single owner is
// never found by name.
#include "FuzzInput.h"

#include "services/cadastre/viewer/OwnerRecords.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <string>

namespace viewerownerfuzz {

// The input's next line, taken off it.
std::string NextViewerLine(std::string_view& bytes) {
  const std::size_t end = bytes.find('\n');
  const std::string line(bytes.substr(0, end));
  bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  return line;
}

TAXARO_FUZZ_ENTRY(viewer_owner) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes) % 5;
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  TKXDataObject& person = *owner.GetDataObject("Vlastnik");
  const std::string text(bytes.substr(0, kViewerOwnerTextLimit));
  switch (selector) {
    case 0: ParseOwnerRecord(text, person); break;
    case 1: SplitPersonName(text, person); break;
    case 2: ParseStreetLine(text, person); break;
    case 3: ParseTownLine(text, person); break;
    default: {
      TViewerOwnerRow row;
      row.owner = NextViewerLine(bytes);
      row.partner1 = NextViewerLine(bytes);
      row.partner2 = NextViewerLine(bytes);
      row.share = NextViewerLine(bytes);
      ImportOwner(row, owner);
      if (row.share.find('/') == std::string::npos && (owner.GetQword("Podil 1") != 1 || owner.GetQword("Podil 2") != 1))
        Broken("a share without \"/\" that is not 1/1");
      break;
    }
  }
  return 0;
}

}  // namespace viewerownerfuzz
