#pragma once

#include <cstdint>
#include <memory>

class TDataStack;
class TKXDataClassObject;
class TKXDataObject;
class TKXReview;

// The wordings of a kind of document ("Typ dokumentu" 0 to 3): nominative, capitalised,
// abbreviation, instrumental, genitive singular (also the nominative plural) and genitive
// plural. A kind outside 0 to 3 has empty wordings.
struct TDocumentTypeWording {
  const char* nominative;
  const char* capitalised;
  const char* abbreviation;
  const char* instrumental;
  const char* genitiveSingular;
  const char* genitivePlural;
};
const TDocumentTypeWording& DocumentTypeWording(std::uint32_t documentKind);

// A new DC_INIT_V record with the flags of the appraisal's bank, building state, property kind
// and unit overviews and the wordings of its kind of document, for templates to branch on.
std::unique_ptr<TKXDataClassObject> SetTemplateFlags(TKXReview& review);

// The flags of the appraisal "Posudek" of the stack, kept for the rest of the report; nothing
// without an appraisal.
TKXDataObject* BaseInit(TDataStack& stack);
