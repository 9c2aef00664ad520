#pragma once

#include <cstdint>

// The records the web automation library WebDesk hands out. Everything in them belongs to
// the library and goes back through the matching Free call; texts are code page 1250. Lists
// are arrays of record pointers ending with a null pointer.

// One construction cost indicator: its number, name and price.
struct TTHUItem {
  char* Number;
  char* Name;
  char* Price;
};

// A picture opened or converted by the library: the file name and a JPEG copy.
struct TFotoConvertItem {
  char* FileName;
  void* Data;
  std::int32_t Size;
};

// One page of a PDF as a JPEG picture.
struct TJPGItem {
  std::int32_t Size;
  void* Data;
};

// One offer picked in the listing browser. A text is null when empty; "Foto" holds "FotoSize"
// bytes of the main photo (null and 0 without one); "PENB" is the energy class index, -1 when
// none; "Galerie" holds "GalerieCount" pictures.
struct TNemovitostRaw {
  char* Nazev;
  char* Lokalita;
  char* Zdroj;
  char* Popis;
  std::int32_t Cena;
  std::int32_t ZastavenaPlocha;
  std::int32_t UzitnaPlocha;
  std::int32_t PlochaPozemku;
  void* Foto;
  std::int32_t FotoSize;
  char* FotoNazev;
  std::int32_t PENB;
  std::int32_t GalerieCount;
  TFotoConvertItem* Galerie;
};

// Records the program passes on untouched to the library's readers of them.
struct TCarRaw;
struct TUHULItem;
struct TPozemekItem;
struct TVlastnikItem;
struct TLVItemResult;
