#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// What the land registry's remote-access service answers, as the verifiers and the
// verification window read it. Texts are code page 1250.

// One person as the registry names and addresses it.
struct ISKNOsobaDef {
  AnsiString id;
  // The company name, or the name of a joint property of spouses.
  AnsiString name;
  AnsiString titleBefore;
  AnsiString firstName;
  AnsiString surname;
  AnsiString titleAfter;
  AnsiString street;
  AnsiString houseNumber;
  AnsiString orientationNumber;
  AnsiString town;
  AnsiString postcode;
};

// A person or owner found by the service: "OFO" a natural person, "OPO" a legal person, "SJM"
// and "BSM" the joint property of spouses, whose partners are the two spouse records.
struct ISKNSubjektDef : ISKNOsobaDef {
  AnsiString subjectType;
  ISKNOsobaDef partner1;
  ISKNOsobaDef partner2;
};

// A parcel found by the service; the codes are the registry's code texts.
struct ISKNParcelaDef {
  std::int32_t area = 0;
  AnsiString parcelType;
  AnsiString stemNumber;
  AnsiString subdivisionNumber;
  AnsiString part;
  AnsiString landKind;
  AnsiString landUse;
  AnsiString numbering;
};

// The subject kinds of a choice among persons: the owner's kind, or any owner of a property.
constexpr int kSubjectNaturalPerson = 0;
constexpr int kSubjectLegalPerson = 1;
constexpr int kSubjectSpouses = 2;
constexpr int kSubjectAnyOwner = 0xAAAA;

// "Ing. Jan Novák CSc.": the company name for a legal person, else the titles and names.
AnsiString FormatSubjectName(const ISKNSubjektDef& subject, int kind);
// "Dlouhá 12/3, 11000 Praha".
AnsiString FormatSubjectAddress(const ISKNSubjektDef& subject);
AnsiString FormatPartnerAddress(const ISKNOsobaDef& partner);
