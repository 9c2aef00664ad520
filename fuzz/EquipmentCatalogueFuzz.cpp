// An equipment catalogue file: the maker's "EVYB_OWN.DAT" beside the program (selector "0")
// or the user's "EVYB_USR.DAT" (selector "1"), which a user may copy from anywhere. Read into
// the catalogue, whose items are then offered and remembered against as the cost-method
// editor does.
#include "FuzzInput.h"

#include "core/data/KXDataObject.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace equipmentcataloguefuzz {

TAXARO_FUZZ_ENTRY(equipment_catalogue) {
  std::string_view bytes = BytesOf(data, size);
  const bool makerFile = TakeSelector(bytes) == '0';
  // The run's folder, holding the one file the input becomes.
  const std::string folder = FuzzFolder() + "/";
  std::remove((folder + "EVYB_OWN.DAT").c_str());
  std::remove((folder + "EVYB_USR.DAT").c_str());
  std::ofstream(folder + (makerFile ? "EVYB_OWN.DAT" : "EVYB_USR.DAT"), std::ios::binary)
      .write(bytes.data(), std::streamsize(bytes.size()));
  TEditorVybaveni catalogue;
  catalogue.Load(folder.c_str(), folder.c_str());
  for (std::uint8_t category : {0, 1, 2, 3, 4, 9}) {
    for (std::uint16_t i = 0; i < catalogue.CountEditorItems(category); ++i) {
      TKXDataObject& item = *catalogue.GetEditorItem(i, category);
      if (makerFile && item.GetByte("Typ") != kEditorMakerItem) Broken("a maker's item read as another kind");
    }
    for (std::uint8_t element = 0; element < 4; ++element) {
      catalogue.OfferedItems(category, 3, element, element * 9);
      catalogue.RememberVybaveniItem("dlažba", category, element);
    }
  }
  catalogue.Clear();
  return 0;
}

}  // namespace equipmentcataloguefuzz
