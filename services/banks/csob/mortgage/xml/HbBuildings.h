#pragma once

#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXReview;

// The buildings (od:Budova) of the mortgage bank's filing XML.

// Copies the cadastral identification of the title-deed building into an export building
// (forUnit clear) or into the building items of an other structure of the unit kind (forUnit
// set); no building changes nothing.
void FillHbBuildingIdent(TKXDataObject& titleDeeds, TKXDataObject& record, TKXDataObject* building, bool forUnit);

// A new DC_XHBBudova from the building method's data, with its units, family-house or
// other-kind values and parcel references; null when the building is not on the title deeds,
// or when an object whose units it collects has no method.
std::unique_ptr<TKXDataClassObject> BuildHbBuilding(TKXReview& appraisal, TKXDataObject& titleDeeds,
                                                    TKXDataObject& method);

// The values of the family-house and of the other-kind alternative.
void FillHbFamilyHouse(TKXReview& appraisal, TKXDataObject& method, TKXDataObject& record);
void FillHbOtherBuilding(TKXReview& appraisal, TKXDataObject& method, TKXDataObject& record);
