#pragma once

#include <cstdint>

// The records and exports of the web automation library WebDesk, one header for the library
// and for the program that loads it. Everything a record holds belongs to the library and goes
// back through the matching Free export; texts are code page 1250, NUL-terminated, in blocks of
// exactly their length + 1 bytes. Lists are arrays of record pointers with one slot more than
// the rows they can hold, every slot null when made, ending at the first null slot. The sizes
// asserted below are the 64-bit layouts (pointers 8 bytes, every field aligned to its type).

// A picture opened or converted by the library: the file name and a JPEG copy.
struct TFotoConvertItem {
  char* FileName;
  void* Data;
  std::int32_t Size;
};

// One construction cost indicator: its number, name and price text, each null when empty.
struct TTHUItem {
  char* cislo;
  char* nazev;
  char* cena;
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

// One vehicle picked in the car listing browser; the reserved slots stay null, the gallery
// empty.
struct TCarRaw {
  char* Nazev;
  char* Popis;
  char* Zdroj;
  char* Reserved[7];
  char* Informace;
  std::int32_t Cena;
  void* Foto;
  std::int32_t FotoSize;
  char* FotoNazev;
  std::int32_t GalerieCount;
  TFotoConvertItem* Galerie;
};

// One row of a forest storey.
struct TUHULPorostItem {
  char* PorostEtaz;
  char* Drevina;
  char* DrevinaNazev;
  std::int32_t PlochaEtaze;
  std::int32_t Podil;
  std::int32_t Obmyti;
  std::int32_t Hlavicka1;
  std::int32_t Hlavicka2;
  std::int32_t Sloupec6;
};

// One storey of a forest stand; "PlatnostOd" is a date (days since 30 December 1899).
struct TUHULItem {
  char* StandId;
  double PlatnostOd;
  char* PskText;
  std::int32_t PlochaEtaze;
  TUHULPorostItem** Porosty;
};

// One soil-quality unit of a parcel.
struct TBPEJItem {
  std::int32_t Kod;
  double Vymera;
};

// One parcel of the cadastre.
struct TPozemekItem {
  double Vymera;
  char* DruhPozemku;
  char* ParcelniCislo;
  char* StavbaNaPozemku;
  TBPEJItem** BPEJ;
  std::int32_t KodKU;
  std::int32_t CisloLV;
  char* StavebniObjekt;
};

// One owner row of a title deed.
struct TVlastnikItem {
  char* Nazev;
  char* Partner1;
  char* Partner2;
  char* Podil;
  std::int32_t TypPrava;
};

// One building of a title deed with the parcels it stands on.
struct TLVStavbaItem {
  char* Nazev;
  TPozemekItem** Pozemky;
};

// One unit (flat or other premises) of a title deed.
struct TLVJednotkaItem {
  char* Nazev;
  char* PodilSpolecneCasti;
  char* ZpusobVyuziti;
  char* Budova;
  std::int32_t KodKU;
  std::int32_t CisloLV;
  std::int32_t KodCastiObce;
};

// One building right of a title deed.
struct TLVPravoStavbyItem {
  char* Nazev;
};

// A whole title deed: its five lists.
struct TLVItemResult {
  TPozemekItem** Pozemky;
  TVlastnikItem** Vlastnici;
  TLVStavbaItem** Stavby;
  TLVJednotkaItem** Jednotky;
  TLVPravoStavbyItem** PravaStavby;
};

static_assert(sizeof(TFotoConvertItem) == 24);
static_assert(sizeof(TTHUItem) == 24);
static_assert(sizeof(TJPGItem) == 16);
static_assert(sizeof(TNemovitostRaw) == 88);
static_assert(sizeof(TCarRaw) == 136);
static_assert(sizeof(TUHULPorostItem) == 48);
static_assert(sizeof(TUHULItem) == 40);
static_assert(sizeof(TBPEJItem) == 16);
static_assert(sizeof(TPozemekItem) == 56);
static_assert(sizeof(TVlastnikItem) == 40);
static_assert(sizeof(TLVStavbaItem) == 16);
static_assert(sizeof(TLVJednotkaItem) == 48);
static_assert(sizeof(TLVPravoStavbyItem) == 8);
static_assert(sizeof(TLVItemResult) == 40);

// The exports' signatures, each named as its export. The library declares its exports through
// them and the program calls through them, so the two sides cannot drift apart. A bool argument
// is one byte; texts are code page 1250.
namespace webdesk_abi {
using I32 = std::int32_t;
using Text = const char*;

using WebDeskVerze = I32(char* buffer);
using ShowBrowser = I32();
using SetBrowserVisible = void(I32 visible);
using DestroyBrowser = I32();
using WebDeskNavigate = I32(Text url, Text text);
using WebDeskScript = char*(Text script, I32 unused);

using GetNemovitosti = I32(TNemovitostRaw*** out, I32 showGalleryButton);
using FreeNemovitosti = I32(TNemovitostRaw** list);
using OpenPictureEx = I32(TFotoConvertItem* item);
using Heic2JPG = I32(TFotoConvertItem* item);
using FreeFotoItem = I32(TFotoConvertItem* item);
using GetCars = I32(TCarRaw*** out, I32 showGalleryButton);
using FreeCars = I32(TCarRaw** list);
using GetMapyCz = I32(I32 width, I32 height, I32 y, I32 x, I32 zoom, bool orthophoto, void** data, I32* size);
using FreeMapyCz = I32(void* data);
using GetThu = I32(TTHUItem*** out);
using GetThuEx = I32(TTHUItem*** out, I32 thuNumber);
using FreeThu = I32(TTHUItem** list);
using GetUHUL = I32(TUHULItem*** out);
using FreeUHUL = I32(TUHULItem** list);
using Xls2CSV_ODBC = I32(Text workbook, Text output, Text sheet);
using Xls2CSV_OLEDB = I32(Text workbook, Text output, Text sheet);
using PDF2JPG = I32(TJPGItem*** out);
using PDF2JPGEx = I32(TJPGItem*** out, I32 mode);
using FreePDF2JPG = I32(TJPGItem** list);

using GetMapaKN = I32(void** data, I32* size, char** fileName, Text titleDeed, Text parcel, bool extraLayer,
                      bool titleDeedMap, I32 loginType, Text user, Text password);
using FreeMapaKN = I32(void* data, char* fileName);
using GetPozemkyKN = I32(TPozemekItem*** out, I32 kuCode, I32 lvNumber, Text parcelFilter, I32 loginType, Text user,
                         Text password);
using FreePozemkyKN = I32(TPozemekItem** list);
using GetPozemekKN = I32(TPozemekItem** parcel, TVlastnikItem*** owners, I32 kuCode, Text parcelNumber,
                         Text subdivision, I32 loginType, Text user, Text password);
using FreePozemekKN = I32(TPozemekItem* parcel, TVlastnikItem** owners);
using GetVlastniciKN = I32(TVlastnikItem*** out, I32 kuCode, I32 lvNumber, bool* otherRight, I32 loginType, Text user,
                           Text password);
using FreeVlastniciKN = I32(TVlastnikItem** list);
using ResolveLV = I32(TLVItemResult** out, I32 kuCode, I32 lvNumber, bool readDetails, I32 loginType, Text user,
                      Text password);
using FreeLV = I32(TLVItemResult* result);
}  // namespace webdesk_abi
