#pragma once

#include <memory>

#include "Lexikon.h"
#include "LexikonData.h"
#include "LexikonSource.h"

// The lexicon over a data file of our own format (docs/lexicon.md). When the file cannot be
// read or is damaged, the lexicon still exists: it has no data, says why in every failed
// selection, and lists nothing.
class FileLexikon : public ILexikon {
 public:
  // Starts without data; the current date is today.
  FileLexikon();
  // Reads the data in force in the source, the current date being today: data that a load puts
  // in their place are read from the next call on, and the current area stays current when
  // the new data know it. Names given out in lists before that call are no longer valid then.
  explicit FileLexikon(std::shared_ptr<const LexikonSource> source);

  // Replaces the data with that of the file, in a source of the lexicon's own; on failure the
  // lexicon is left without data. Either way there is no current record afterwards, and names
  // given out in lists before are no longer valid. True when the file was loaded.
  bool Load(const AnsiString& path);
  // Why the data could not be loaded, naming the file and the line; empty while there are data.
  const AnsiString& LoadError() const { return contents_->loadError; }

  HRESULT SelectKU(DWORD kodKU) override;
  HRESULT get_ValidData(BOOL* valid) override;
  HRESULT get_ErrorMessage(AnsiString* message) override;

  HRESULT get_KodKraje(BYTE* kod) override;
  HRESULT get_KodOkresu(BYTE* kod) override;
  HRESULT get_KodObce(DWORD* kod) override;
  HRESULT get_KodKU(DWORD* kod) override;
  HRESULT get_PSC(LONG* psc) override;
  HRESULT get_NazevKU(AnsiString* nazev) override;
  HRESULT get_NazevKraje(AnsiString* nazev) override;
  HRESULT get_NazevOkresu(AnsiString* nazev) override;
  HRESULT get_NazevObce(AnsiString* nazev) override;
  HRESULT get_PocetObyvatel(DWORD* pocet) override;
  HRESULT get_DatumPoctuObyvatel(LONG* datum) override;
  // The data file has no price classes: always kPriceClassUnknown.
  HRESULT get_KodCenySP(signed char* kod) override;
  HRESULT get_PrumCenaZem(double* cena) override;
  HRESULT get_KPID(WORD* id) override;

  HRESULT get_Datum(LONG* datum) override;
  HRESULT SelectDate(LONG datum) override;

  HRESULT LexikonListKraje(LexikonPair* buffer, DWORD* count) override;
  HRESULT LexikonListOkresy(BYTE kodKraje, LexikonPair* buffer, DWORD* count) override;
  HRESULT LexikonListObce(BYTE kodKraje, BYTE kodOkresu, LexikonPair* buffer, DWORD* count) override;
  HRESULT LexikonListKU(DWORD kodObce, LexikonPair* buffer, DWORD* count) override;
  HRESULT LexikonListCastiObce(DWORD kodObce, LexikonPair* buffer, DWORD* count) override;
  HRESULT LexikonFindObce(const char* nazev, LexikonObecRecord* buffer, DWORD* count) override;
  HRESULT LexikonKUOfObce(DWORD kodObce, DWORD* kodKU) override;

 private:
  // The current record's parts, all set or all null.
  struct Record {
    const LexikonKU* ku = nullptr;
    const LexikonObec* obec = nullptr;
    const AnsiString* kraj = nullptr;
    const AnsiString* okres = nullptr;
  };

  // Reads the data in force in the source when they are not those read so far.
  void Follow();
  const LexikonData* Data() const { return contents_->data.get(); }
  HRESULT Refuse(HRESULT result, AnsiString message);
  AnsiString NotAvailableMessage() const;
  // Hands a value of the current record out, or the empty value without one.
  template <typename T, typename Read>
  HRESULT Give(T* out, Read read);
  // Answers a list call with the list that select picks from the data.
  template <typename Select>
  HRESULT List(Select select, LexikonPair* buffer, DWORD* count);

  std::shared_ptr<const LexikonSource> source_;
  // The data read so far, kept while names given out point into them.
  std::shared_ptr<const LexikonSource::Contents> contents_;
  Record current_;
  LONG datum_;
  AnsiString errorMessage_;
};
