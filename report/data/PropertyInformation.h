#pragma once

#include "platform/lexicon/Lexikon.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// The property chapter of a report: where the property lies and the base price of building
// land in its municipality under §28 of the price regulation (DC_NEMOVITOST_INF record).

// What the report tells of the property's municipality: its names, price class and code as the
// municipality lexicon has them, and its population as the appraisal holds it.
struct MunicipalityFacts {
  AnsiString region;
  AnsiString district;
  AnsiString municipality;
  AnsiString cadastralArea;
  // The municipality's price class of the regulation (a signed 8-bit code); kPriceClassUnknown
  // while the lexicon's data do not give it.
  std::int8_t priceClass = kPriceClassUnknown;
  std::uint32_t municipalityCode = 0;
  // The population stored with the property's place, of the day the place was chosen (the one
  // the title pages print); the empty value (or 0) while nobody knows it.
  std::uint32_t population = 0;
};

struct BaseLandPrice {
  // "Základní cena podle §28 odst. 1 písm. " and the letter with its parenthesis; "Základní cena"
  // alone where the price class is not known.
  AnsiString text;
  double price = 0.0;
  double coefficient = 0.0;
};

// The price class, unless the municipality is one of the few the regulation names itself.
std::int8_t EffectivePriceClass(std::int8_t priceClass, std::uint32_t municipalityCode);

// The base price 35 + (population - 1000) x 0.007414, at least 1000 inhabitants counted, with
// the letter of the paragraph and the coefficient of the effective price class; the classes
// whose price the regulation states elsewhere give price and coefficient 0. A price that would
// be computed from a population nobody knows is the empty value (NaN), so that no report prints it.
// A price class nobody knows (the lexicon's data give none, and the regulation does not name the
// municipality) is not the regulation's "any other class": no letter, and price and coefficient
// the empty value.
BaseLandPrice ComputeBaseLandPrice(std::int8_t priceClass, std::uint32_t municipalityCode,
                                   std::uint32_t population);

// The address the appraiser typed for the appraised property, for the appraisal's root record
// (AppraisedAddressRecord of its identification and title page: the one address every page
// prints). Null while none holds a street or town.
std::unique_ptr<TKXDataClassObject> TypedPropertyAddress(TKXDataObject& root, TKXDataObject* objectsMethod);

// The location texts from the property's address (null: none), its two lines as AddressLinesOf
// gives them (together the address the title pages print): "Nem ulice" the street line, "Nem
// mesto" the postal line; the facts, the base land
// price and, for a satellite municipality ("Is satelit" of the described record), "UCena SPoz"
// (0.65 x "Cena SPoz" to hundredths). Only the parts of an appraisal (DC_PART) carry the
// satellite items; described by a record without them, the property has no "UCena SPoz".
void FillPropertyInformation(TKXDataObject& described, TKXDataObject* address, const MunicipalityFacts& facts,
                             TKXDataObject& record);
