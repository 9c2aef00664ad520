/*
 * Empties the side panels, steps through a gallery and copies a filled panel into a list entry.
 * Texts pass from Unicode to code page 1250, unreadable area fields become 0, and the photo's
 * bytes are copied out of its stream. An entry is a snapshot: changing the panel afterwards leaves
 * it as it was.
 */
#include "webdesk/listings/ListingItems.h"

#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/listings/ListingPrice.h"

namespace {

QByteArray WholeListingPhoto(TListingPhoto& photo) {
  return QByteArray(photo.PhotoStream.Memory(), qsizetype(photo.PhotoStream.GetSize()));
}

}  // namespace

void TListingGallery::Clear() {
  items_.clear();
  index_ = 0;
  prevEnabled_ = false;
  nextEnabled_ = false;
}

bool TListingGallery::Prev() {
  if (index_ <= 0) return false;
  --index_;
  prevEnabled_ = index_ > 0;
  nextEnabled_ = true;
  return true;
}

bool TListingGallery::Next() {
  // The cast keeps the comparison signed. An empty gallery compares 1 with 0 and stays put; with
  // three pictures, index 1 moves to 2 and nextEnabled_ goes false.
  if (index_ + 1 >= int(items_.size())) return false;
  ++index_;
  prevEnabled_ = true;
  nextEnabled_ = index_ < int(items_.size()) - 1;
  return true;
}

QByteArray TListingGallery::Current() const {
  return index_ >= 0 && index_ < int(items_.size()) ? items_[std::size_t(index_)].Data : QByteArray();
}

void TRealEstatePanel::Clear() {
  for (QString* text : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Memo1}) text->clear();
  PENB = 0;
  Photo.PhotoStream.Clear();
  Gallery.Clear();
}

void TCarPanel::Clear() {
  for (QString* text : {&NazevEdit, &PopisEdit, &CenaEdit, &InformaceMemo, &InfoText}) text->clear();
  Photo.PhotoStream.Clear();
  Gallery.Clear();
}

std::int32_t ListingWholeNumber(const QString& text) {
  bool whole = false;
  // toInt takes the whole text or nothing: " 85 " gives 85, "85 m2" gives 0.
  const int value = text.trimmed().toInt(&whole);
  return whole ? value : 0;
}

TNemovitostItem MakeNemovitostItem(TRealEstatePanel& panel) {
  TNemovitostItem item;
  item.Nazev = QStringToAnsi(panel.Edit1);
  item.Lokalita = QStringToAnsi(panel.Edit2);
  item.Zdroj = QStringToAnsi(panel.ZdrojLabel);
  item.Popis = QStringToAnsi(panel.Memo1);
  // The description has to be set before this call: ParseListingPrice appends its note to
  // item.Popis, and a later assignment would wipe it. The panel's Memo1 stays unchanged.
  item.Cena = ParseListingPrice(QStringToAnsi(panel.Edit3), item.Popis);
  item.ZastavenaPlocha = ListingWholeNumber(panel.Edit4);
  item.UzitnaPlocha = ListingWholeNumber(panel.Edit5);
  item.PlochaPozemku = ListingWholeNumber(panel.Edit6);
  item.Foto = WholeListingPhoto(panel.Photo);
  item.FotoNazev = QStringToAnsi(panel.Photo.PhotoName);
  item.PENB = panel.PENB;
  item.Galerie = panel.Gallery.Items();
  return item;
}

TCarItem MakeCarItem(TCarPanel& panel, std::int32_t price, const AnsiString& priceLabel) {
  TCarItem item;
  item.Nazev = QStringToAnsi(panel.NazevEdit);
  item.Popis = QStringToAnsi(panel.PopisEdit);
  item.Zdroj = QStringToAnsi(panel.ZdrojLabel);
  item.Informace = QStringToAnsi(panel.InformaceMemo);
  if (IsEuroPriceLabel(priceLabel)) {
    const AnsiString label = QStringToAnsi(AnsiToQString(priceLabel).trimmed());
    // The label "9900 €" over the information "Diesel" gives two lines; without information no
    // line break is added.
    item.Informace = item.Informace.empty() ? label : label + "\n" + item.Informace;
  }
  item.Cena = price;
  item.Foto = WholeListingPhoto(panel.Photo);
  item.FotoNazev = QStringToAnsi(panel.Photo.PhotoName);
  return item;
}
