/*
 * Carries a deed's address and place into the identification without overwriting what was typed
 * there, and fills a deed's missing postcode from the lexicon.
 */
#include "appraisal/identification/deeds/DeedAddress.h"

#include "appraisal/identification/deeds/CadastralAreaChoice.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "core/data/KXDataObject.h"

namespace {

const char* const kDeedAddressItems[] = {"Ulice", "Cislo orientacni", "PSC"};

}  // namespace

void FillAreaPostcode(TCOMILexikonT& lexikon, TKXDataObject& deed) {
  if (deed.GetString("PSC").IsEmpty()) deed.SetString("PSC", LexiconPostcode(lexikon));
}

void TakeDeedAddress(TKXDataObject& identification, TKXDataObject& deed) {
  const bool typedOnIdentification = &titledeed::PropertyAddressRecord(identification) == &identification;
  for (const char* item : kDeedAddressItems)
    if (!typedOnIdentification || identification.GetString(item).IsEmpty())
      identification.SetString(item, deed.GetString(item));
}

void TakeDeedPlace(TKXDataObject& identification, TKXDataObject& deed) {
  // The comparison needs the identification's old "Obec", so it runs before the location is
  // copied. An emptied postcode also lets TakeDeedAddress fill in the deed's where typed values
  // would otherwise stay.
  ForgetPostcodeOnMove(identification, identification.GetDword("Obec"), deed.GetDword("Obec"));
  CopyLvLocation(identification, deed, 0);
  TakeDeedAddress(identification, deed);
}
