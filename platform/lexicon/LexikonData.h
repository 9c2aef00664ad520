#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "Lexikon.h"

struct LexikonPopulation {
  LONG Datum;
  DWORD Pocet;
};

struct LexikonObec {
  DWORD Kod;
  AnsiString Nazev;
  LONG PSC = 0;  // 0 when no list gives it
  BYTE Kraj;
  BYTE Okres;
  std::vector<LexikonPopulation> Obyvatele;  // by date, oldest first
};

// The municipality's latest population row not after the date; null before its first row.
const LexikonPopulation* PopulationRowAt(const LexikonObec& obec, LONG datum);

// The population of the municipality at the date: that of its latest row not after it,
// 0 before its first row.
DWORD PopulationAt(const LexikonObec& obec, LONG datum);

struct LexikonKU {
  DWORD Kod;
  AnsiString Nazev;
  DWORD Obec;
  double PrumCenaZem = 0;  // 0 when no list gives it
  // The lexicon's id of the land registry's workplace; 0 when the file does not give it.
  WORD KPID = 0;
};

// The loaded contents of a lexicon data file. Records are kept in nodes that never move,
// so the names the lists point to stay put while records are added. The lists keep the
// order of the file and carry no closing pair.
class LexikonData {
 public:
  using List = std::vector<LexikonPair>;

  const AnsiString* FindKraj(BYTE kraj) const;
  const AnsiString* FindOkres(BYTE kraj, BYTE okres) const;
  const LexikonObec* FindObec(DWORD kod) const;
  const LexikonKU* FindKU(DWORD kod) const;
  // The municipalities of that name, in the order of the file.
  std::vector<const LexikonObec*> FindObceByName(const AnsiString& nazev) const;
  bool HasCastObce(DWORD kod) const { return castiObce_.count(kod) != 0; }
  bool Empty() const { return ku_.empty(); }

  // The caller has made sure that the code is new and that every record referred to exists.
  void AddKraj(BYTE kraj, AnsiString nazev);
  void AddOkres(BYTE kraj, BYTE okres, AnsiString nazev);
  void AddObec(LexikonObec obec);
  void AddCastObce(DWORD kod, AnsiString nazev, DWORD obec);
  void AddKU(LexikonKU ku);
  // False when the municipality already has a population at that date.
  bool AddPopulation(DWORD obec, LexikonPopulation population);

  const List& Kraje() const { return kraje_; }
  const List& Okresy(BYTE kraj) const;
  const List& Obce(BYTE kraj, BYTE okres) const;
  const List& KatastralniUzemi(DWORD obec) const;
  const List& CastiObce(DWORD obec) const;

 private:
  static unsigned OkresKey(BYTE kraj, BYTE okres) { return unsigned(kraj) << 8 | okres; }
  template <typename Key>
  static const List& ListOf(const std::unordered_map<Key, List>& lists, Key key);

  std::map<BYTE, AnsiString> krajNazvy_;
  std::map<unsigned, AnsiString> okresNazvy_;
  std::unordered_map<DWORD, LexikonObec> obce_;
  std::vector<DWORD> obceInOrder_;
  std::unordered_map<DWORD, AnsiString> castiObce_;
  std::unordered_map<DWORD, LexikonKU> ku_;

  List kraje_;
  std::unordered_map<unsigned, List> okresy_;  // by region
  std::unordered_map<unsigned, List> obceByOkres_;
  std::unordered_map<DWORD, List> kuByObec_;
  std::unordered_map<DWORD, List> castiByObec_;
};
