#pragma once

#include "core/data/KXDataClass.h"

#include <cstdint>
#include <span>

class TKXDataObject;
class TKXList;

// The appraisal's supporting documents and annexes, held by the root record's "Podklady": the
// root (DC_PODKLADY) holds the groups, one per tab of the attachment page (DC_PODKLAD); a group
// holds its entries (DC_SOUBOR), and an entry up to eight files with their descriptions and
// further files (DC_XSOUBOR) that live only at run time.
extern TKXDataClass DC_XSOUBOR;
extern TKXDataClass DC_SOUBOR;
extern TKXDataClass DC_PODKLAD;
extern TKXDataClass DC_PODKLADY;

// Kinds of an entry ("Druh podkladu") made from a market comparable.
constexpr std::uint8_t kAttachmentFromValuo = 60;
constexpr std::uint8_t kAttachmentFromDpn = 61;

// Declares and registers the four classes in the order above; a further call does nothing.
void RegisterAttachmentDataClasses();

// Links each entry made from a comparable to that comparable's data: an entry of kind
// kAttachmentFromValuo to the "DataValuo" of the used comparable whose "DataValuo"."Id" is the
// entry's "IdValuo", one of kind kAttachmentFromDpn to the used comparable itself whose
// "NemovitostId" is the entry's "IdDPN".
//
// attachments is the appraisal's "Podklady" record. comparableLists are the comparable lists of
// the selected methods of the used comparison and land objects, in the order the document walks
// them (comparison objects, land objects, comparison objects of the future state); the document
// collects them, since choosing objects and methods is its business. Links are only set, never
// cleared; when several comparables match, the last one wins. The links point into the
// document's data and must not outlive it.
void RefreshAttachmentComparables(TKXDataObject& attachments, std::span<TKXList* const> comparableLists);
