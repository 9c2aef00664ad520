#pragma once

#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXReview;

// The units (od:Jednotka) of the mortgage bank's filing XML.

// Copies the cadastral identification, shares, use and "Ocenovano" of the title-deed unit into
// the record (an export unit, or an other structure of the unit kind); no unit changes nothing.
void FillHbUnitIdent(TKXDataObject& titleDeeds, TKXDataObject& record, TKXDataObject* unit);

// A new DC_XHBJednotka from the unit's data: a building or unit method's data, or a row of a
// unit overview, whose parent is then the building record (the row carries its own findings).
std::unique_ptr<TKXDataClassObject> BuildHbUnit(TKXReview& appraisal, TKXDataObject& titleDeeds,
                                                TKXDataObject& unitData, TKXDataObject* parent);
