#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The bank's codes of the supervision XML, from the program's.

// "PredmetOceneni" of a property type ("Titulni strana.Typ nemovitosti"); 0 for a type the bank
// has no code for.
std::uint8_t SupervisionSubjectCode(std::uint16_t propertyType);
// "TypOdhadu" of a building type ("Titulni strana.Typ stavby"): 0 current state, 1 under
// construction, 2 a separate future state.
std::uint8_t SupervisionAppraisalType(std::uint32_t buildingType);
// "DruhObjektu" of a property type: 1 family house, 2 flat, 3 recreation, 4 land, 6 other.
std::uint8_t SupervisionObjectKind(std::uint16_t propertyType);

// A workplace of the land registry: the lexicon's id of it and the code the bank knows it by.
struct CadastralWorkplace {
  std::uint16_t lexiconId;
  std::uint32_t code;
};
// The workplaces in the bank's order, closed by a pair with id 0; the first pair of an id wins.
extern const CadastralWorkplace CadastralWorkplaceTable[];
// The code of the workplace with the lexicon's id; 0 when the table has none.
std::uint32_t CadastralWorkplaceCode(std::uint16_t lexiconId);

// The text without its first "/" (a birth number "850101/1234" becomes "8501011234").
AnsiString RemoveFirstSlash(const AnsiString& text);
