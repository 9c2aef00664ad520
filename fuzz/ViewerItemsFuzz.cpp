// Parcel, building, unit and building-right texts of the cadastre viewer's title deed, and the
// number in a deed's name. The selector byte chooses the reader: a parcel (0), a building whose
// first line is its text and second its first parcel (1), a unit whose lines are its number and
// its share (2), a building right (3), or a deed's name (4). No cadastre module runs: nothing is
// confirmed by the registry.
// The promises checked: no item is marked validated without the registry; items are numbered
// from the identification's counter only for the deed's lists; a number read from a name lies
// in the unsigned 32-bit range below its empty value, or is that empty value.
#include "FuzzInput.h"

#include "services/cadastre/viewer/ViewerItemImport.h"
#include "services/cadastre/viewer/ViewerNumbers.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <string>

namespace vieweritemsfuzz {

// The input's next line, taken off it.
std::string NextViewerItemLine(std::string_view& bytes) {
  const std::size_t end = bytes.find('\n');
  const std::string line(bytes.substr(0, end));
  bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  return line;
}

std::uint32_t DeedItemCount(TKXDataObject& deed) {
  std::uint32_t count = 0;
  for (const char* list : {"Pozemky", "Stavby", "Jednotky", "Prava stavby"}) count += deed.GetList(list)->GetCount();
  return count;
}

TAXARO_FUZZ_ENTRY(viewer_items) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes) % 5;
  if (selector == 4) {
    const std::int64_t number = NumberFromText(std::string(bytes.substr(0, kViewerItemTextLimit)));
    if (number < -1 || number >= 0xFFFFFFFF) Broken("a number outside the range of a deed number");
    return 0;
  }
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetDword("Last LV ID", 10);
  auto* deed = new TKXDataClassObject(&DC_LV);
  identification.GetList("Listy vlastnictvi")->Insert(deed);
  const TViewerImportTarget target{identification, *deed, nullptr};
  std::string first = NextViewerItemLine(bytes);
  std::string second = NextViewerItemLine(bytes);
  TKXDataObject* item = nullptr;
  switch (selector) {
    case 0: {
      TPozemekItem row{};
      row.ParcelniCislo = first.data();
      item = &NewViewerItem(target, "Pozemky", DC_LV_POZEMEK);
      ImportParcel(row, *item, true, target);
      break;
    }
    case 1: {
      TPozemekItem parcel{};
      parcel.ParcelniCislo = second.data();
      TPozemekItem* parcels[] = {&parcel, nullptr};
      TLVStavbaItem row{first.data(), parcels};
      item = &NewViewerItem(target, "Stavby", DC_LV_STAVBA);
      ImportBuilding(row, *item, target);
      break;
    }
    case 2: {
      TLVJednotkaItem row{first.data(), second.data(), nullptr, nullptr, 0, 0, 0};
      item = &NewViewerItem(target, "Jednotky", DC_LV_JEDNOTKA);
      ImportUnit(row, *item, target);
      break;
    }
    default:
      item = &NewViewerItem(target, "Prava stavby", DC_LV_PRAVO_STAVBY);
      ImportBuildingRight(first, *item, target);
      break;
  }
  if (item->GetBool("IsValidated")) Broken("an item validated without the registry");
  if (identification.GetDword("Last LV ID") != 10 + DeedItemCount(*deed)) Broken("items numbered past the counter");
  return 0;
}

}  // namespace vieweritemsfuzz
