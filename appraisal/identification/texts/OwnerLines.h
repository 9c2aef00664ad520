#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXList;

// The owners of a property's identification as reports and exports print them, under
// "Vlastník pozemku:", "Vlastník stavby:" and "Vlastník jednotky:". Nothing in the
// identification changes.
//
// "identification" is the record DC_LISTY_VLASTNICTVI (a null one holds no deeds); its deeds
// in use are walked (only the first with "LV mode" 0). "titlePage" is the appraisal's
// "Titulni strana", whose "Typ nemovitosti" tells whether a unit, land or a building is
// valued. Owner lines are DC_STRING_LIST records: "String" holds the line and "Name" the
// caption, set on the very first line of a list only. The lists own their lines and are
// emptied (their elements destroyed) first.

// Copies of the owners of the deeds in use; a joint property of spouses is followed by a
// second copy whose "Vlastnik" holds the second spouse.
void CollectLvOwners(TKXDataObject* identification, TKXList& target);

// The owners of every deed in use holding a used parcel go to landOwners; of every deed
// holding a used unit (when a unit is valued) or building (when a building is valued; land
// has no building owners) to buildingOwners. A joint property gives "SJ, " and its name with
// the share, then a line for each spouse; any other owner one line. With "Identifikace mode"
// 2 only the owners in use count. A part the owner lacks (a name, an address, a share) leaves
// no empty place between commas, and a line with nothing to print is left out.
void FillOwnerLines(TKXDataObject& titlePage, TKXList& buildingOwners, TKXList& landOwners,
                    TKXDataObject* identification);
// The same for the reports: in English when the chosen report profile is "StandardENG", and,
// for a unit valued on one deed, the land owners with their share of the land of the units.
void FillReportOwnerLines(TKXDataObject& titlePage, TKXDataObject* identification, TKXList& buildingOwners,
                          TKXList& landOwners);

// A joint property of spouses gives nine blanks, the first spouse's name, ", " and address
// (the second spouse's for OwnerLineSecond); any other owner "Nazev", ", ", "Adresa" and
// ", spoluvlastnický podíl: 1 / 2". Only the parts that print something are joined; nothing at
// all gives the empty text.
AnsiString OwnerLineFirst(TKXDataObject& owner);
AnsiString OwnerLineSecond(TKXDataObject& owner);
// The first line whose share is the owner's share times the summed land shares of the usable
// units, unreduced, one "n / d" per deed in use that has units.
AnsiString OwnerLineWithUnitShare(TKXDataObject& owner, TKXDataObject* identification);
