/*
 * Packs a card into the bytes kept in the store's record column and reads it back, and prepares
 * its date and street for sorting and comparing. Reading accepts nothing but one complete card.
 */
#include "services/market/store/ProvDBRecord.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/text/KXString.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"

#include <cstdio>

const std::array<const char*, 7> kProvDBPhotoItems = {"Main foto", "Foto 1", "Foto 2", "Foto 3",
                                                      "Foto 4",    "Foto 5", "Foto 6"};

AnsiString WriteProvDBRecord(const TKXDataObject& card) {
  TKXDataClassObject copy(&DC_DPN_ITEM);
  // The photos are cleared on a copy, so the caller's card keeps its own.
  copy.Assign(const_cast<TKXDataObject*>(&card));
  for (const char* item : kProvDBPhotoItems)
    if (TKXFile* photo = copy.GetFile(item)) photo->Clear();
  TMemoryStream stream;
  copy.Write(&stream);
  return stream.Bytes();
}

std::unique_ptr<TKXDataClassObject> ReadProvDBRecord(const void* bytes, std::size_t size) {
  TMemoryStream stream;
  if (size) stream.WriteBuffer(bytes, size);
  stream.Seek(0, soBeginning);
  auto card = std::make_unique<TKXDataClassObject>();
  try {
    card->Read(&stream);
  } catch (const Exception&) {
    return nullptr;
  }
  // Leftover bytes refuse the record too, so two cards in one blob do not pass as the first.
  if (card->GetDataClass() != &DC_DPN_ITEM || card->IsEmpty() || stream.Remaining() != 0) return nullptr;
  return card;
}

AnsiString ProvDBIsoDate(const AnsiString& recordDate) {
  int day = 0, month = 0, year = 0;
  char rest = 0;
  // The last %c catches trailing text: "5.3.2021 x" fills four fields and is refused, while
  // "5.3.2021" gives "2021-03-05". Only ranges are checked below, so "31.2.2021" passes as
  // "2021-02-31".
  if (std::sscanf(recordDate.c_str(), " %d.%d.%d %c", &day, &month, &year, &rest) != 3) return {};
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999) return {};
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, month, day);
  return iso;
}

AnsiString ProvDBFoldedText(const AnsiString& text) {
  TKXString folded(text);
  folded.ToLower();
  return AnsiString(folded.c_str());
}
