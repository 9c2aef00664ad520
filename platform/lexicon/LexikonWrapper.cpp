/*
 * Forwards calls to the bound lexicon and turns its HRESULT answers into plain values. The getters
 * go through Read, which hands the result to Check; the list functions go through ListPairs or
 * call Check themselves, so a failure ends in the same message box. Values are read from the
 * lexicon on demand and nothing is cached here, so a getter answers from the lexicon's state at
 * that moment.
 */
#include "LexikonWrapper.h"

#include <cstdio>

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

// The null test comes before the dereference. Callers evaluate Interface() while building the
// argument of Check, so an unbound holder raises the exception before Check runs and shows no
// message box.
ILexikon& TCOMILexikonT::Interface() const {
  if (!lexikon_) throw Exception("Lexikon měst a obcí není připojen."_cp);
  return *lexikon_;
}

bool TCOMILexikonT::Check(HRESULT result) const {
  // Success is any non-negative HRESULT, so S_FALSE passes as well as S_OK.
  if (SUCCEEDED(result)) return true;
  AnsiString message;
  // Calls the interface directly instead of the wrapper's own get_ErrorMessage, which would come
  // back here through Read and could recurse without end if the lexicon kept failing.
  if (FAILED(Interface().get_ErrorMessage(&message)) || message.empty()) {
    char code[16];
    // The cast gives %X the unsigned value it expects: E_FAIL prints as 0x80004005. That is ten
    // characters and the terminator, which fit in the 16 bytes.
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    message = "Lexikon měst a obcí odmítl požadavek (chyba "_cp + AnsiString(code) + ").";
  }
  ShowMessageBox(message, "Chyba"_cp, MB_OK | MB_ICONERROR);
  return false;
}

template <typename T>
T TCOMILexikonT::Read(HRESULT (ILexikon::*getter)(T*)) {
  // The braces zero a number and leave a string empty, so a refused getter that writes nothing
  // still yields a defined value.
  T value{};
  Check((Interface().*getter)(&value));
  return value;
}

void TCOMILexikonT::SelectKU(DWORD kodKU) { Check(Interface().SelectKU(kodKU)); }
bool TCOMILexikonT::get_ValidData() { return Read(&ILexikon::get_ValidData) != 0; }
AnsiString TCOMILexikonT::get_ErrorMessage() { return Read(&ILexikon::get_ErrorMessage); }
BYTE TCOMILexikonT::get_KodKraje() { return Read(&ILexikon::get_KodKraje); }
BYTE TCOMILexikonT::get_KodOkresu() { return Read(&ILexikon::get_KodOkresu); }
DWORD TCOMILexikonT::get_KodObce() { return Read(&ILexikon::get_KodObce); }
DWORD TCOMILexikonT::get_KodKU() { return Read(&ILexikon::get_KodKU); }
LONG TCOMILexikonT::get_PSC() { return Read(&ILexikon::get_PSC); }
AnsiString TCOMILexikonT::get_NazevKU() { return Read(&ILexikon::get_NazevKU); }
AnsiString TCOMILexikonT::get_NazevKraje() { return Read(&ILexikon::get_NazevKraje); }
AnsiString TCOMILexikonT::get_NazevOkresu() { return Read(&ILexikon::get_NazevOkresu); }
AnsiString TCOMILexikonT::get_NazevObce() { return Read(&ILexikon::get_NazevObce); }
DWORD TCOMILexikonT::get_PocetObyvatel() { return Read(&ILexikon::get_PocetObyvatel); }
LONG TCOMILexikonT::get_DatumPoctuObyvatel() { return Read(&ILexikon::get_DatumPoctuObyvatel); }
signed char TCOMILexikonT::get_KodCenySP() { return Read(&ILexikon::get_KodCenySP); }
double TCOMILexikonT::get_PrumCenaZem() { return Read(&ILexikon::get_PrumCenaZem); }
WORD TCOMILexikonT::get_KPID() { return Read(&ILexikon::get_KPID); }
LONG TCOMILexikonT::get_Datum() { return Read(&ILexikon::get_Datum); }
void TCOMILexikonT::SelectDate(LONG datum) { Check(Interface().SelectDate(datum)); }

namespace {

// Runs one list call with the room given and reports a refusal.
template <typename Call>
DWORD ListPairs(TCOMILexikonT& lexikon, LexikonPair* buffer, DWORD room, Call call) {
  // The count goes both ways: it carries the room in and the number of pairs out.
  DWORD count = room;
  // On failure the count is dropped, since it may still hold the room passed in.
  return lexikon.Check(call(lexikon.Interface(), buffer, &count)) ? count : 0;
}

}  // namespace

DWORD LexikonListKraje(TCOMILexikonT& lexikon, LexikonPair* buffer, DWORD room) {
  return ListPairs(lexikon, buffer, room,
                   [](ILexikon& lex, LexikonPair* b, DWORD* c) { return lex.LexikonListKraje(b, c); });
}

DWORD LexikonListOkresy(TCOMILexikonT& lexikon, BYTE kodKraje, LexikonPair* buffer, DWORD room) {
  return ListPairs(lexikon, buffer, room, [=](ILexikon& lex, LexikonPair* b, DWORD* c) {
    return lex.LexikonListOkresy(kodKraje, b, c);
  });
}

DWORD LexikonListObce(TCOMILexikonT& lexikon, BYTE kodKraje, BYTE kodOkresu, LexikonPair* buffer,
                      DWORD room) {
  return ListPairs(lexikon, buffer, room, [=](ILexikon& lex, LexikonPair* b, DWORD* c) {
    return lex.LexikonListObce(kodKraje, kodOkresu, b, c);
  });
}

DWORD LexikonListKU(TCOMILexikonT& lexikon, DWORD kodObce, LexikonPair* buffer, DWORD room) {
  return ListPairs(lexikon, buffer, room,
                   [=](ILexikon& lex, LexikonPair* b, DWORD* c) { return lex.LexikonListKU(kodObce, b, c); });
}

void LexikonListCastiObce(TCOMILexikonT& lexikon, DWORD kodObce, DWORD& count, LexikonPair* buffer,
                          DWORD room) {
  count = ListPairs(lexikon, buffer, room, [=](ILexikon& lex, LexikonPair* b, DWORD* c) {
    return lex.LexikonListCastiObce(kodObce, b, c);
  });
}

DWORD LexikonFindObce(TCOMILexikonT& lexikon, const char* nazev, LexikonObecRecord* buffer, DWORD room) {
  DWORD count = room;
  // Follows the same count protocol as ListPairs, written out because the buffer holds
  // LexikonObecRecord instead of LexikonPair.
  return lexikon.Check(lexikon.Interface().LexikonFindObce(nazev, buffer, &count)) ? count : 0;
}

DWORD LexikonKUOfObce(TCOMILexikonT& lexikon, DWORD kodObce) {
  DWORD kodKU = 0;
  return lexikon.Check(lexikon.Interface().LexikonKUOfObce(kodObce, &kodKU)) ? kodKU : 0;
}
