#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXList;
class TKXMethod;
class TKXObject;
class TKXReview;
struct TBankSending;

// The builders that turn one valued object of the appraisal into one record of the appraisal
// XML's export object. Each reads the data of the object's first method and returns a new
// record of its list's class, or null when the object has no method. The functional-unit index
// becomes the record's "FCIndex".

// The cost method of a building (DC_XML_VECNA_STAVBA): its floors, built-up volumes and floor
// areas by kind, its description, and for the HS group its state and energy data. root is the
// appraisal's root record.
std::unique_ptr<TKXDataClassObject> BuildCostBuildingRecord(TKXDataObject& root, TKXObject& object,
                                                            std::uint32_t functionalUnit);
// The house in which a valued unit lies (DC_XML_VECNA_STAVBA): not valued itself, it carries
// the link to the house on the title deeds, its counts, roof, heating, state and energy data.
std::unique_ptr<TKXDataClassObject> BuildUnitBuildingRecord(TKXDataObject& root, TKXObject& object,
                                                            std::uint32_t functionalUnit);
// A unit valued by the cost method (DC_XML_VECNA_JEDNOTKA).
std::unique_ptr<TKXDataClassObject> BuildCostUnitRecord(TKXObject& object, std::uint32_t functionalUnit);
// Another structure or an accessory (DC_XML_VECNA_OSTATNI).
std::unique_ptr<TKXDataClassObject> BuildOtherStructureRecord(TKXObject& object, std::uint32_t functionalUnit);
// Market comparison with its comparables (DC_XML_POROVNAVACI).
std::unique_ptr<TKXDataClassObject> BuildComparisonRecord(TKXObject& object, std::uint32_t functionalUnit);
// The yield method with its rented spaces (DC_XML_VYNOSOVA).
std::unique_ptr<TKXDataClassObject> BuildYieldRecord(TKXObject& object, std::uint32_t functionalUnit);
// The land valued with its parcels and other structures (DC_XML_POZEMKY).
std::unique_ptr<TKXDataClassObject> BuildLandRecord(TKXObject& object, TKXReview& appraisal);
// One line of the units overview (DC_XML_PREHLED_JEDNOTEK_ITEM), of the future state when
// futureState is set.
std::unique_ptr<TKXDataClassObject> BuildUnitOverviewItem(TKXDataObject& line, bool futureState);

// The energy data's code as the XML's English token, from a table of the energy tables below;
// the empty text for a code the table lacks.
TKXString EnergyCodeText(std::int32_t code, const CodeTextItem* table);

// The code tables of the energy data, each ended by a row without text.
extern const CodeTextItem kHeatSupplementSources[];
extern const CodeTextItem kHeatSupplementUses[];
extern const CodeTextItem kLightingKinds[];
extern const CodeTextItem kWallInsulations[];
extern const CodeTextItem kRoofInsulations[];
extern const CodeTextItem kFloorInsulations[];
extern const CodeTextItem kOpeningReplacements[];
extern const CodeTextItem kHotWaterSources[];
extern const CodeTextItem kHotWaterSolarKinds[];
extern const CodeTextItem kSolarInstallationAges[];
extern const CodeTextItem kRecoveryRanges[];
extern const CodeTextItem kPhotovoltaicUses[];
extern const CodeTextItem kVentilationKinds[];

// The first method of the first object of the document's bundle ("Objects" or "ObjectsF")
// whose section has the code ("SG_OBJEKTY"); null without document, match or methods. The code
// and not the section's name: the methodologies name their sections in their own way.
TKXMethod* FindFirstMethodOfSection(TKXReview* appraisal, const char* bundle, const char* sectionCode);
// Whether the title-deed item of that index is the building (or unit) valued first in the
// section "SG_OBJEKTY" of the state; only for the property groups that value one such item.
bool IsMainPropertyItem(TKXReview* appraisal, bool futureState, std::uint32_t itemIndex);
// Whether the methodology identifies by title deeds per state and every owner of the deed
// holds an accessory co-ownership (codes 3 to 6); false for a deed without owners.
bool IsAccessoryCoOwnershipLv(const TBankSending* row, TKXDataObject& titleDeed);
