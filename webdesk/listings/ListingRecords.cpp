/*
 * Turns the entries gathered in the listing browsers into lists of plain records on the library's
 * heap, and takes such lists apart again. Texts, photo bytes, gallery arrays and the records are
 * separate heap blocks, so a release works from the inside out: texts and pictures, then the
 * record, then the list. Building leaves no gap in the slots, because the release stops at the
 * first null one. Ownership is asked of the heap at the list, at its records and at the gallery
 * arrays before they are opened.
 */
#include "webdesk/listings/ListingRecords.h"

#include "webdesk/ExportGuard.h"
#include "webdesk/WebDeskHeap.h"

#include <algorithm>

namespace {

// A text of the record: null when empty.
char* ListingRecordText(const AnsiString& text) { return text.empty() ? nullptr : WebDeskCopyText(text); }

struct TListingRecordPhoto {
  void* data = nullptr;
  std::int32_t size = 0;
  char* name = nullptr;
};

// The main photo, or nothing at all when it holds no byte.
TListingRecordPhoto ListingRecordPhoto(const QByteArray& photo, const AnsiString& name) {
  // Without bytes the name is dropped too, so a record never carries a photo name with a null
  // photo and size 0.
  if (photo.isEmpty()) return {};
  return {WebDeskCopyBytes(photo.constData(), std::size_t(photo.size())), std::int32_t(photo.size()),
          ListingRecordText(name)};
}

// The gallery as an array of its pictures (made also when empty); each name is allocated, an
// empty one as an empty text.
TFotoConvertItem* ListingRecordGallery(const std::vector<TFotoItem>& gallery) {
  auto* pictures = static_cast<TFotoConvertItem*>(WebDeskAllocate(gallery.size() * sizeof(TFotoConvertItem)));
  for (std::size_t i = 0; i < gallery.size(); ++i) {
    pictures[i].FileName = WebDeskCopyText(gallery[i].Nazev);
    pictures[i].Data = WebDeskCopyBytes(gallery[i].Data.constData(), std::size_t(gallery[i].Data.size()));
    // The size follows the copied block and not the source, so a null Data always goes with size
    // 0.
    pictures[i].Size = pictures[i].Data ? std::int32_t(gallery[i].Data.size()) : 0;
  }
  return pictures;
}

// Frees a record's gallery and resets both fields. An array the heap does not own is not freed,
// but the record still lets go of it; a null gallery leaves the count as it is.
void ReleaseListingGallery(TFotoConvertItem*& gallery, std::int32_t& count) {
  if (!gallery) return;
  if (WebDeskOwns(gallery)) {
    // The block itself tells how many pictures fit in it. With five pictures made and a count
    // since changed to 9, five are released; with a count of 2 just two are, and a negative count
    // gives none.
    const std::size_t held = WebDeskBlockSize(gallery) / sizeof(TFotoConvertItem);
    // Never past the array the library made, whatever the count says now.
    const std::size_t pictures = count > 0 ? std::min(std::size_t(count), held) : 0;
    for (std::size_t i = 0; i < pictures; ++i) {
      WebDeskRelease(gallery[i].FileName);
      WebDeskRelease(gallery[i].Data);
    }
    WebDeskRelease(gallery);
  }
  gallery = nullptr;
  count = 0;
}

// Frees the list's records up to the first null slot, each with what release does to it, and
// the list itself; a list the library did not make is left alone.
template <typename Record, typename Release>
void ReleaseListingList(Record** list, Release release) {
  if (!WebDeskOwns(list)) return;
  // The slot count bounds the walk even if the closing null slot has been overwritten.
  const std::size_t slotCount = WebDeskBlockSize(list) / sizeof(Record*);
  for (std::size_t i = 0; i < slotCount && list[i]; ++i) {
    // A foreign record is passed over without ending the walk, so the records behind it are still
    // released.
    if (!WebDeskOwns(list[i])) continue;
    release(*list[i]);
    WebDeskRelease(list[i]);
  }
  WebDeskRelease(list);
}

}  // namespace

TNemovitostRaw** HandOverNemovitosti(const std::vector<TNemovitostItem>& items) {
  auto** list = WebDeskNewList<TNemovitostRaw>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TNemovitostItem& item = items[i];
    auto* record = static_cast<TNemovitostRaw*>(WebDeskAllocate(sizeof(TNemovitostRaw)));
    // Slots are filled from the front in the order of the entries, which keeps the first null slot
    // behind the last record.
    list[i] = record;
    record->Nazev = ListingRecordText(item.Nazev);
    record->Lokalita = ListingRecordText(item.Lokalita);
    record->Zdroj = ListingRecordText(item.Zdroj);
    record->Popis = ListingRecordText(item.Popis);
    record->Cena = item.Cena;
    record->ZastavenaPlocha = item.ZastavenaPlocha;
    record->UzitnaPlocha = item.UzitnaPlocha;
    record->PlochaPozemku = item.PlochaPozemku;
    const TListingRecordPhoto photo = ListingRecordPhoto(item.Foto, item.FotoNazev);
    record->Foto = photo.data;
    record->FotoSize = photo.size;
    record->FotoNazev = photo.name;
    record->PENB = item.PENB;
    // Count and array come from the same vector; ReleaseListingGallery later uses this count,
    // capped by the block's size.
    record->GalerieCount = std::int32_t(item.Galerie.size());
    record->Galerie = ListingRecordGallery(item.Galerie);
  }
  return list;
}

TCarRaw** HandOverCars(const std::vector<TCarItem>& items) {
  auto** list = WebDeskNewList<TCarRaw>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TCarItem& item = items[i];
    auto* record = static_cast<TCarRaw*>(WebDeskAllocate(sizeof(TCarRaw)));
    list[i] = record;
    record->Nazev = ListingRecordText(item.Nazev);
    record->Popis = ListingRecordText(item.Popis);
    record->Zdroj = ListingRecordText(item.Zdroj);
    record->Informace = ListingRecordText(item.Informace);
    record->Cena = item.Cena;
    const TListingRecordPhoto photo = ListingRecordPhoto(item.Foto, item.FotoNazev);
    record->Foto = photo.data;
    record->FotoSize = photo.size;
    record->FotoNazev = photo.name;
    // Cars are handed over without a gallery. The null array makes ReleaseListingGallery return at
    // once in FreeCars.
    record->GalerieCount = 0;
    record->Galerie = nullptr;
  }
  return list;
}

std::int32_t FreeNemovitosti(TNemovitostRaw** list) {
  return GuardExport(0, [list] {
    ReleaseListingList(list, [](TNemovitostRaw& record) {
      for (char* text : {record.Nazev, record.Lokalita, record.Zdroj, record.Popis, record.FotoNazev})
        WebDeskRelease(text);
      WebDeskRelease(record.Foto);
      ReleaseListingGallery(record.Galerie, record.GalerieCount);
    });
    return 0;
  });
}

std::int32_t FreeCars(TCarRaw** list) {
  return GuardExport(0, [list] {
    ReleaseListingList(list, [](TCarRaw& record) {
      for (char* text : {record.Nazev, record.Popis, record.Zdroj, record.Informace, record.FotoNazev})
        WebDeskRelease(text);
      // The reserved slots are released like the named texts, so whatever is stored there must be
      // null or a block of this heap.
      for (char* reserved : record.Reserved) WebDeskRelease(reserved);
      WebDeskRelease(record.Foto);
      ReleaseListingGallery(record.Galerie, record.GalerieCount);
    });
    return 0;
  });
}
