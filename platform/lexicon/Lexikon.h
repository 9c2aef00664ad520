#pragma once

#include "HResult.h"
#include "platform/rtl/system/WinTypes.h"
#include "platform/rtl/text/AnsiString.h"

// One entry of a lexicon list: a name and the code that goes with it. A list ends with a
// closing pair whose name is null. The names belong to the lexicon and stay valid while it
// lives and keeps its data.
struct LexikonPair {
  const char* Name;
  DWORD Code;
};

// One municipality found by its name: its name, district and region, its code and the name of
// its first cadastral area. A list of them ends with a closing record whose name is null. The
// texts belong to the lexicon as the names of the lists do.
struct LexikonObecRecord {
  const char* Name;
  const char* NazevOkresu;
  const char* NazevKraje;
  DWORD KodObce;
  const char* NazevKU;
};

// The price class a lexicon gives when its data have none; no class of the price regulation
// has this code.
inline constexpr signed char kPriceClassUnknown = 0;

// The municipality lexicon: regions, districts, municipalities, their parts and cadastral
// areas. It has a current record (a cadastral area with everything above it) and a current
// date, to which the population refers. Texts are code page 1250; dates are day counts
// since 30 December 1899.
class ILexikon {
 public:
  virtual ~ILexikon() = default;

  // Makes the cadastral area current. An unknown code, or data that could not be loaded,
  // leaves no current record and a message for get_ErrorMessage; the call still succeeds
  // (S_FALSE), so that callers decide through get_ValidData.
  virtual HRESULT SelectKU(DWORD kodKU) = 0;
  // Non-zero while a current record exists.
  virtual HRESULT get_ValidData(BOOL* valid) = 0;
  // The text of the last failed selection or refused call.
  virtual HRESULT get_ErrorMessage(AnsiString* message) = 0;

  // The current record. Without one: zeros and empty texts.
  virtual HRESULT get_KodKraje(BYTE* kod) = 0;
  virtual HRESULT get_KodOkresu(BYTE* kod) = 0;
  virtual HRESULT get_KodObce(DWORD* kod) = 0;
  virtual HRESULT get_KodKU(DWORD* kod) = 0;
  virtual HRESULT get_PSC(LONG* psc) = 0;
  virtual HRESULT get_NazevKU(AnsiString* nazev) = 0;
  virtual HRESULT get_NazevKraje(AnsiString* nazev) = 0;
  virtual HRESULT get_NazevOkresu(AnsiString* nazev) = 0;
  virtual HRESULT get_NazevObce(AnsiString* nazev) = 0;
  // The municipality's population at the current date.
  virtual HRESULT get_PocetObyvatel(DWORD* pocet) = 0;
  // The date of that population figure, the day it was counted for (the statistical office
  // counts at 31 December); 0 when the municipality has no figure at the current date.
  virtual HRESULT get_DatumPoctuObyvatel(LONG* datum) = 0;
  // The municipality's price class of building land, a signed code; kPriceClassUnknown when
  // the lexicon's data do not give it.
  virtual HRESULT get_KodCenySP(signed char* kod) = 0;
  // Average price of agricultural land in the cadastral area.
  virtual HRESULT get_PrumCenaZem(double* cena) = 0;
  // The land registry's workplace that keeps the cadastral area, by the lexicon's own id of it;
  // 0 when the data do not give it.
  virtual HRESULT get_KPID(WORD* id) = 0;

  virtual HRESULT get_Datum(LONG* datum) = 0;
  virtual HRESULT SelectDate(LONG datum) = 0;

  // Lists, each asked twice. Without a buffer, *count receives the number of pairs the
  // list holds, its closing pair included. With a buffer, *count gives the buffer's room in
  // pairs and receives the number of pairs written. A buffer with too little room gets only
  // the closing pair (when it has room for that) and the call fails with
  // E_NOT_SUFFICIENT_BUFFER, *count then holding the room needed. An unknown region,
  // district or municipality gives a list of the closing pair alone.
  virtual HRESULT LexikonListKraje(LexikonPair* buffer, DWORD* count) = 0;
  virtual HRESULT LexikonListOkresy(BYTE kodKraje, LexikonPair* buffer, DWORD* count) = 0;
  virtual HRESULT LexikonListObce(BYTE kodKraje, BYTE kodOkresu, LexikonPair* buffer, DWORD* count) = 0;
  virtual HRESULT LexikonListKU(DWORD kodObce, LexikonPair* buffer, DWORD* count) = 0;
  virtual HRESULT LexikonListCastiObce(DWORD kodObce, LexikonPair* buffer, DWORD* count) = 0;
  // The municipalities of exactly that name, asked twice as the lists are, in the order of
  // the lexicon's data; a name no municipality has gives the closing record alone.
  virtual HRESULT LexikonFindObce(const char* nazev, LexikonObecRecord* buffer, DWORD* count) = 0;
  // The cadastral area that stands for the municipality (its first); 0 and S_FALSE for a
  // municipality without one.
  virtual HRESULT LexikonKUOfObce(DWORD kodObce, DWORD* kodKU) = 0;
};
