#pragma once

#include <memory>

#include "Lexikon.h"

// The holder through which the program calls the lexicon. Reads give the value directly; a
// call that the lexicon refuses is reported to the user in a message box, and the read
// gives whatever the call left (the type's empty value). Every call needs a bound lexicon:
// on an unbound holder it raises Exception.
class TCOMILexikonT {
 public:
  TCOMILexikonT() = default;
  explicit TCOMILexikonT(std::shared_ptr<ILexikon> lexikon) : lexikon_(std::move(lexikon)) {}

  bool IsBound() const { return lexikon_ != nullptr; }
  ILexikon& Interface() const;
  // The lexicon itself, for a window that shows it; null on an unbound holder.
  const std::shared_ptr<ILexikon>& Shared() const { return lexikon_; }

  void SelectKU(DWORD kodKU);
  bool get_ValidData();
  AnsiString get_ErrorMessage();
  BYTE get_KodKraje();
  BYTE get_KodOkresu();
  DWORD get_KodObce();
  DWORD get_KodKU();
  LONG get_PSC();
  AnsiString get_NazevKU();
  AnsiString get_NazevKraje();
  AnsiString get_NazevOkresu();
  AnsiString get_NazevObce();
  DWORD get_PocetObyvatel();
  LONG get_DatumPoctuObyvatel();
  signed char get_KodCenySP();
  double get_PrumCenaZem();
  WORD get_KPID();
  LONG get_Datum();
  void SelectDate(LONG datum);

  // Shows a refused call to the user; true when the call succeeded.
  bool Check(HRESULT result) const;

 private:
  template <typename T>
  T Read(HRESULT (ILexikon::*getter)(T*));

  std::shared_ptr<ILexikon> lexikon_;
};

// The lists, each called twice: without a buffer for the number of pairs the list holds
// (its closing pair included), then with a buffer of room for that many pairs, which is
// filled up to and with the closing pair. The number returned is that of the pairs needed
// or written; a refused call gives 0, and a buffer with room holds at least the closing pair.
DWORD LexikonListKraje(TCOMILexikonT& lexikon, LexikonPair* buffer = nullptr, DWORD room = 0);
DWORD LexikonListOkresy(TCOMILexikonT& lexikon, BYTE kodKraje, LexikonPair* buffer = nullptr, DWORD room = 0);
DWORD LexikonListObce(TCOMILexikonT& lexikon, BYTE kodKraje, BYTE kodOkresu, LexikonPair* buffer = nullptr,
                      DWORD room = 0);
DWORD LexikonListKU(TCOMILexikonT& lexikon, DWORD kodObce, LexikonPair* buffer = nullptr, DWORD room = 0);
// The municipalities of the name, asked as the lists are: the number of records (the closing
// one included) without a buffer, the number written with one; 0 for a refused call.
DWORD LexikonFindObce(TCOMILexikonT& lexikon, const char* nazev, LexikonObecRecord* buffer = nullptr, DWORD room = 0);
// The cadastral area that stands for the municipality; 0 without one or for a refused call.
DWORD LexikonKUOfObce(TCOMILexikonT& lexikon, DWORD kodObce);
// The same, with the number given through count.
void LexikonListCastiObce(TCOMILexikonT& lexikon, DWORD kodObce, DWORD& count, LexikonPair* buffer = nullptr,
                          DWORD room = 0);
