#pragma once

#include "framework/controls/KXCustomFrame.h"

class QLabel;

// The read-only card of a comparable from the comparables database on an attachment page of
// kind 61: the frame narrows the page to its "DataDPN" (the comparable as the method took it)
// and shows its name, place, price, area, unit price, main photo and description.
class TDpnCardPage : public TKXFrame {
  Q_OBJECT

 public:
  // The items a card shows, by the kind of comparable.
  struct Items {
    const char* price;
    const char* area;
    const char* unitPrice;
    const char* place;  // "Lokalita" of a building, "PC" of a parcel
  };
  TDpnCardPage(QWidget* owner, const Items& items);

  QLabel* Value(const char* item) const;
  QLabel* Photo() const { return photo_; }

 private:
  QLabel* photo_ = nullptr;
};

// A building's card: "Nazev", "Lokalita", "Cena", "Plocha", "JCena", "Main foto", "Popis".
class TFDPNemLayoutFrame : public TDpnCardPage {
  Q_OBJECT

 public:
  explicit TFDPNemLayoutFrame(QWidget* owner);
};

// A parcel's card: "Nazev", "PC", "Realiz_cena", "Vymera", "Realiz_jedn_cena", "Main foto",
// "Popis".
class TFDPNPozLayoutFrame : public TDpnCardPage {
  Q_OBJECT

 public:
  explicit TFDPNPozLayoutFrame(QWidget* owner);
};

// The card frame of a kind-61 page for a building or, with land, a parcel.
QWidget* MakeDpnCardFrame(bool land, QWidget* owner);
