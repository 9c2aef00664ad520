/*
 * Turns title-deed data and map options into a map request, and turns received pictures into
 * attachment pages. For the request, FillMapRequest picks one parcel with ChooseMapParcel, reduces
 * its two number texts to integers with LeadingNumber and copies the map options beside them. The
 * two page builders run separately: they test the picture first, then append a page and store the
 * picture in it under a fixed file name. The shared state is the request class, which
 * RegisterMapRequestClass declares once.
 */
#include "report/attachments/MapPages.h"

#include "report/attachments/AttachmentPages.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cctype>

TKXDataClass DC_GETMAP_DATA;

namespace {

// The names and types here must agree with the setters in FillMapRequest, and the closing row ends
// the table.
DataItem mapRequestItems[] = {
    kxrows::Saved("KU", dtDword),         kxrows::Saved("PCKmen", dtDword),   kxrows::Saved("PCPoddeleni", dtDword),
    kxrows::Saved("Druh TM", dtByte),     kxrows::Saved("Zoom1", dtByte),     kxrows::Saved("Zoom2", dtByte),
    kxrows::Saved("Layer1", dtDword),     kxrows::Saved("Layer2", dtDword),   kxrows::Saved("Popisek1", dtString),
    kxrows::Saved("Popisek2", dtString),  kxrows::EndOfTable(),
};

// The cast keeps Czech letters, which may be negative as plain char, within the range that isdigit
// accepts.
bool IsMapDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool HasPicture(TMemoryStream* picture) { return picture && picture->GetSize() > 0; }

void StorePicture(TKXDataObject& page, const char* item, TMemoryStream& picture, const char* name) {
  // The reference reaches the page's own slot, so a newly made file is stored in the page and an
  // existing one is reused.
  TKXFile*& file = page.GetFile(item);
  if (!file) file = new TKXFile();
  file->SetStream(&picture);
  file->ChangeName(name);
}

void WalkDeedParcels(TKXDataObject& deed, TMapParcel& parcel) {
  TKXList* parcels = deed.GetList("Pozemky");
  for (std::uint16_t i = 0; parcels && i < parcels->GetCount(); ++i) {
    TKXDataObject* row = RecordAt(*parcels, i);
    if (!row) continue;
    // Numbers 10, 20 (under a building), 30, 40 (under a building) give 10, 20, 20, 40 in turn.
    // The parcel is carried from deed to deed, so a later deed can still replace it.
    const bool underBuilding = !is_NaN(row->GetDword("StavbaIdx"));
    if (parcel.number.empty() || underBuilding) {
      parcel.number = row->GetString("PCKmen").c_str();
      parcel.subdivision = row->GetString("PCPoddeleni").c_str();
    }
  }
}

}  // namespace

void RegisterMapRequestClass() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_GETMAP_DATA.Declare("DC_GETMAP_DATA", 0, mapRequestItems, 0, nullptr, nullptr, true);
}

int LeadingNumber(const AnsiString& text) {
  // "st. 123/4" skips "st.", takes the run " 123" and gives 123; "123 /4" takes "123 " and gives
  // -1 for the blank after the digits.
  std::size_t start = 0;
  while (start < text.size() && text[start] != ' ' && !IsMapDigit(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && (text[end] == ' ' || IsMapDigit(text[end]))) ++end;
  const AnsiString run = text.substr(start, end - start);
  const std::size_t firstDigit = run.find_first_not_of(' ');
  if (firstDigit == AnsiString::npos || run.find(' ', firstDigit) != AnsiString::npos) return -1;
  const AnsiString digits = run.substr(firstDigit);
  // Nine digits always fit an int; a longer run could make stoi throw, so it counts as no number.
  if (digits.size() > 9) return -1;
  return std::stoi(digits);
}

TMapParcel ChooseMapParcel(TKXDataObject& titleDeeds) {
  TMapParcel parcel;
  TKXList* deeds = titleDeeds.GetList("Listy vlastnictvi");
  if (!deeds) return parcel;
  const std::uint16_t count = titleDeeds.GetByte("LV mode") != 0 ? deeds->GetCount() : std::min<std::uint16_t>(deeds->GetCount(), 1);
  for (std::uint16_t i = 0; i < count; ++i)
    if (TKXDataObject* deed = RecordAt(*deeds, i)) WalkDeedParcels(*deed, parcel);
  return parcel;
}

void FillMapRequest(TKXDataObject& request, TKXDataObject* titleDeeds, TKXDataObject& mapOptions) {
  const TMapParcel parcel = titleDeeds ? ChooseMapParcel(*titleDeeds) : TMapParcel();
  request.SetDword("KU", titleDeeds ? titleDeeds->GetDword("KU") : 0);
  // A text without a usable number is sent as -1 cast to unsigned, 4294967295. Without title deeds
  // both parcel items get this value, while "KU" gets 0.
  request.SetDword("PCKmen", std::uint32_t(LeadingNumber(parcel.number)));
  request.SetDword("PCPoddeleni", std::uint32_t(LeadingNumber(parcel.subdivision)));
  request.SetByte("Druh TM", mapOptions.GetByte("TPM mode"));
  request.SetByte("Zoom1", mapOptions.GetByte("TPM zoom 1"));
  request.SetByte("Zoom2", mapOptions.GetByte("TPM zoom 2"));
  request.SetDword("Layer1", mapOptions.GetDword("TPM layer 1"));
  request.SetDword("Layer2", mapOptions.GetDword("TPM layer 2"));
  request.SetString("Popisek1", mapOptions.GetString("TPM popisek 1"));
  request.SetString("Popisek2", mapOptions.GetString("TPM popisek 2"));
}

TKXDataObject* AddCadastralMapCopyPage(TKXDataObject& attachment, const AnsiString& description,
                                       TMemoryStream* picture, const TKXDateTime& today) {
  // Tested before AppendPage, so a missing picture leaves no empty page in the attachment.
  if (!HasPicture(picture)) return nullptr;
  TKXDataObject& page = AppendPage(attachment, attachmentkind::kPhotoOne);
  page.SetString("Titulek", TKXString("Kopie katastrální mapy ze dne "_cp) + today.DateToString(edfDot));
  page.SetString("Popis1", description.c_str());
  StorePicture(page, "Soubor1", *picture, "kopieKM.jpg");
  return &page;
}

TKXDataObject* AddAreaMapPage(TKXDataObject& attachment, const AnsiString& firstDescription,
                              const AnsiString& secondDescription, TMemoryStream* firstPicture,
                              TMemoryStream* secondPicture) {
  if (!HasPicture(firstPicture)) return nullptr;
  // The second picture decides the page kind, the first file's name and whether "Popis2" is set;
  // without a first picture it is not used at all.
  const bool two = HasPicture(secondPicture);
  TKXDataObject& page = AppendPage(attachment, two ? attachmentkind::kPhotoTwo : attachmentkind::kPhotoOne);
  page.SetString("Titulek", "Mapa oblasti");
  page.SetString("Popis1", firstDescription.c_str());
  StorePicture(page, "Soubor1", *firstPicture, two ? "mapaOblastiA.jpg" : "mapaOblasti.jpg");
  if (two) {
    page.SetString("Popis2", secondDescription.c_str());
    StorePicture(page, "Soubor2", *secondPicture, "mapaOblastiB.jpg");
  }
  return &page;
}
