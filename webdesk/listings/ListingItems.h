#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "webdesk/listings/ListingPhoto.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// What the listing browsers collect: the side panels that the portal readers fill and the user
// corrects, and the entries of the lists that the exports hand over. Texts of the entries are
// code page 1250, as the records carry them.

// One gallery picture: its file name and bytes.
struct TFotoItem {
  AnsiString Nazev;
  QByteArray Data;
};

// The gallery of a listing with the position of the picture shown, and the states of its
// "<<" and ">>" buttons.
class TListingGallery {
 public:
  const std::vector<TFotoItem>& Items() const { return items_; }
  std::vector<TFotoItem>& Items() { return items_; }
  int Index() const { return index_; }
  // After a reader filled it: the first picture.
  void Restart() { index_ = 0; prevEnabled_ = false; nextEnabled_ = items_.size() > 1; }
  void Clear();
  // One picture back or on; false when there is none.
  bool Prev();
  bool Next();
  // The view and its buttons are shown while the gallery holds a picture.
  bool Visible() const { return !items_.empty(); }
  bool PrevEnabled() const { return prevEnabled_; }
  bool NextEnabled() const { return nextEnabled_; }
  // The bytes of the picture shown (empty when none).
  QByteArray Current() const;

 private:
  std::vector<TFotoItem> items_;
  int index_ = 0;
  bool prevEnabled_ = false;
  bool nextEnabled_ = false;
};

// The real-estate side panel.
struct TRealEstatePanel {
  QString Edit1;  // "Název:"
  QString Edit2;  // "Lokalita:"
  QString ZdrojLabel;  // "Zdroj:", the portal's host
  QString Edit3;  // "Cena:"
  QString Edit4;  // "Zastavěná plocha:"
  QString Edit5;  // "Užitná plocha:"
  QString Edit6;  // "Plocha pozemku:"
  QString Memo1;
  // The energy class: 0 "Není", 1 to 7 the classes A to G, -1 none chosen.
  std::int32_t PENB = 0;
  TListingPhoto Photo;
  TListingGallery Gallery;

  // Empties what a reader fills; the source stays (each reader sets it).
  void Clear();
};

// The car side panel.
struct TCarPanel {
  QString NazevEdit;
  QString PopisEdit;
  QString CenaEdit;
  QString InformaceMemo;
  QString ZdrojLabel;
  // The information a reader builds up before it goes into InformaceMemo.
  QString InfoText;
  TListingPhoto Photo;
  TListingGallery Gallery;

  void Clear();
};

// One real-estate listing added to the list.
struct TNemovitostItem {
  AnsiString Nazev;
  AnsiString Lokalita;
  AnsiString Zdroj;
  AnsiString Popis;
  std::int32_t Cena = 0;
  std::int32_t ZastavenaPlocha = 0;
  std::int32_t UzitnaPlocha = 0;
  std::int32_t PlochaPozemku = 0;
  QByteArray Foto;
  AnsiString FotoNazev;
  std::int32_t PENB = 0;
  std::vector<TFotoItem> Galerie;
};

// One vehicle added to the list.
struct TCarItem {
  AnsiString Nazev;
  AnsiString Popis;
  AnsiString Zdroj;
  std::array<AnsiString, 7> Reserved;
  AnsiString Informace;
  std::int32_t Cena = 0;
  QByteArray Foto;
  AnsiString FotoNazev;
  std::vector<TFotoItem> Galerie;
};

// An area field as a whole number; 0 when it is not one.
std::int32_t ListingWholeNumber(const QString& text);

// The listing of the panel as an entry of the list, its price converted by ParseListingPrice
// (which may ask about a price in euro and notes a conversion in the description).
TNemovitostItem MakeNemovitostItem(TRealEstatePanel& panel);
// The vehicle of the panel with the chosen price; a price in euro (its label ending " €")
// becomes the first line of the information, since the record has no currency of its own.
TCarItem MakeCarItem(TCarPanel& panel, std::int32_t price, const AnsiString& priceLabel);
