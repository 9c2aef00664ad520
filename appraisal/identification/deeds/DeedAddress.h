#pragma once

class TCOMILexikonT;
class TKXDataObject;

// How a title deed's address, its street "Ulice", orientation number "Cislo orientacni" and
// postcode "PSC", goes with the deed's place into the identification, the same whichever way the
// deed came: read from the registry's extract, ordered from the remote-access service, loaded from
// the public cadastre viewer or from a data package, or edited in the deed's own dialog.

// A deed that has just taken the cadastral area the lexicon's current record names takes that
// area's postcode where it holds none. A postcode it holds stays: it was typed for the
// municipality the deed still lies in, as one of a municipality left was forgotten with the move
// (ForgetPostcodeOnMove). Where the lexicon gives no postcode the deed keeps none.
void FillAreaPostcode(TCOMILexikonT& lexikon, TKXDataObject& deed);

// The identification takes the address of the deed whose place it has just taken. Where the
// appraiser types the property's address on the identification itself
// (titledeed::PropertyAddressRecord), what was typed there stays and the deed fills only the
// items left empty; where the address is typed in the deed's own dialog (the older identification
// with the properties in several areas), the identification takes the deed's address whole.
void TakeDeedAddress(TKXDataObject& identification, TKXDataObject& deed);

// The identification takes a deed's place: it forgets a postcode of the municipality it leaves,
// takes the deed's location (CopyLvLocation without the address), then its address
// (TakeDeedAddress).
void TakeDeedPlace(TKXDataObject& identification, TKXDataObject& deed);
