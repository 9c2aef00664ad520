#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

// What the land registry's remote-access service answers, one record per object found, as the
// searches fill them and the verifiers and the verification window read them. Each field is
// named after the reply's element; codes stay the service's code texts, flags its text ("a" for
// yes). Texts are code page 1250.

// One person or company, or one spouse of a joint property.
struct ISKNOsDef {
  AnsiString idOS;
  // The company name, or the person's name as the registry writes it.
  AnsiString nazev;
  AnsiString ico;
  AnsiString doplnekIco;
  AnsiString prijmeni;
  AnsiString jmeno;
  AnsiString titulPred;
  AnsiString titulZa;
  // For the subject itself, the part of town when the reply has no street.
  AnsiString ulice;
  AnsiString cisloDomovni;
  AnsiString cisloOrientacni;
  AnsiString castObceNazev;
  AnsiString obecNazev;
  AnsiString mestskaCastNazev;
  AnsiString mestskyObvodNazev;
  AnsiString psc;
  // "OFO" a natural person, "OPO" a legal person, "SJM" and "BSM" a joint property of spouses.
  AnsiString vlastnikTyp;
  AnsiString typCpCe;
  AnsiString statNazev;
  AnsiString okresNazev;
  AnsiString rcZkracene;
};

// A subject found by the service; the partners are the two spouses of a joint property, empty
// otherwise.
struct ISKNSubjektDef {
  ISKNOsDef subjekt;
  ISKNOsDef partner1;
  ISKNOsDef partner2;
};

struct ISKNParcelaDef {
  std::int32_t vymera = 0;
  AnsiString idParcely;
  // "PKN" a cadastre parcel, "PZE" a parcel of the simplified evidence.
  AnsiString parcelaType;
  AnsiString katuzeKod;
  // The former cadastral area; -1 when the reply has none.
  std::int32_t katuzePuv = -1;
  AnsiString kmenoveCislo;
  AnsiString poddeleniCisla;
  AnsiString dil;
  AnsiString zpUrVyKod;
  AnsiString drupozKod;
  AnsiString zpuvypaKod;
  AnsiString typ;
  // "1" a building parcel, "2" a land parcel.
  AnsiString druhCislovaniPar;
  // The origin of a simplified-evidence parcel: "3", "4" or "6".
  AnsiString typZE;
  AnsiString lvId;
  AnsiString idStavby;
  AnsiString stavbaSoucastiParcely;
  AnsiString idPravoStavby;
};

struct ISKNStavbaDef {
  AnsiString idStavby;
  AnsiString stavbaTypKod;
  AnsiString castObceKod;
  AnsiString cisloDomovni;
  AnsiString zpuVyKod;
  AnsiString idParcely;
  AnsiString lvId;
  AnsiString castObceNazev;
  AnsiString jeSoucasti;
  AnsiString idPravoStavby;
  AnsiString docasnaStavba;
};

struct ISKNJednotkaDef {
  AnsiString idJednotky;
  AnsiString typJedKod;
  AnsiString cislo;
  AnsiString zpuVyKod;
  AnsiString idStavby;
  AnsiString lvId;
};

struct ISKNPravoStavbyDef {
  AnsiString idPravoStavby;
  AnsiString datumKoncePlatnosti;
  // The codes and names of the right's purposes, in the reply's order.
  std::vector<AnsiString> ucelKody;
  std::vector<AnsiString> ucelNazvy;
  // The first parcel the right burdens.
  AnsiString idParcely;
  AnsiString lvId;
};

// The subject kinds of a choice among persons: the owner's kind, or any owner of a property.
constexpr int kSubjectNaturalPerson = 0;
constexpr int kSubjectLegalPerson = 1;
constexpr int kSubjectSpouses = 2;
constexpr int kSubjectAnyOwner = 0xAAAA;

// "Ing. Jan Novák, Ph.D.": the company name for kind 1, else the titles and names.
AnsiString FormatSubjectName(const ISKNOsDef& subject, int kind);
// The name followed by ", " and the shortened birth number when there is one (kind 1: the name).
AnsiString FormatSubjectNameWithBirthNumber(const ISKNOsDef& subject, int kind);
// "Dlouhá 12/3, 11000 Praha".
AnsiString FormatSubjectAddress(const ISKNOsDef& subject);
AnsiString FormatPartnerAddress(const ISKNOsDef& partner);
// "St. 45/2", "(PK 123)": the parcel number as the registry writes it.
AnsiString FormatParcelNumber(const ISKNParcelaDef& parcel);

// Copies every field of every block except the city district and the municipal ward, which
// keep the target's values.
void CopySubjectBlock(const ISKNOsDef& source, ISKNOsDef& target);
void CopySubject(const ISKNSubjektDef& source, ISKNSubjektDef& target);
