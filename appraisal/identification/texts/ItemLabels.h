#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXList;

// The texts that name an owner, a building, a parcel, a unit or a building right wherever one is
// shown: sheets, dialogs, choice lists, the verification window, report variables and exports.
// Each builds a new text in code page 1250 and changes no data.
//
// "identification" is the record DC_LISTY_VLASTNICTVI (a null one holds no deeds); "lvs" is any
// list of DC_LV records. A manual item whose "IsPomocnaIdent" is 0 is named by its free text
// "PomocnaIdent" in place of its cadastre data. Labels with the deed flags then append
// ", LV " and the number of the deed that holds the item (withLv) and ", k.ú. " and the deed's
// cadastral area (withKu); an item on no deed searched gets neither.

// Owners (DC_LV_VLASTNIK): the persons are the sub-records "Vlastnik" and "Vlastnik 2", the
// ownership kind is "TypVlastnictviCode" (1 legal person, 2 joint property of spouses, 3 to 6
// kinds named by "Nazev").

// The name ("Ing. Jan Novák, CSc.") and/or the address; joint property gives only its
// "NazevSJM", never an address.
AnsiString ComposeOwnerName(TKXDataObject& owner, bool withName, bool withAddress);
// "Jan Novák, Ing. a Eva Nováková" for a joint property of spouses; empty for other kinds.
AnsiString ComposeJointOwnerName(TKXDataObject& owner);
// The joint property's name: "NazevSJM" as typed or imported; when it is empty, composed from
// the spouses as the cadastre's extract names them, "SJM Dvořák Jan a Dvořáková Eva" (a spouse
// without a name left out, the empty text when neither has one). Empty for other kinds.
AnsiString SpousesJointName(TKXDataObject& owner);
// The label in lists: "SJ " and the joint property's name for spouses, the company for a legal person, "Nazev"
// for kinds 3 to 6, otherwise the name with the titles after it, "Jan Novák, Ing., CSc.".
AnsiString OwnerDisplayName(TKXDataObject& owner);
// "Dlouhá 12/3, 11000 Praha": the street (the town without one), house numbers, postcode and
// town of "Vlastnik".
AnsiString OwnerAddressLine(TKXDataObject& owner);
// The label and the address line; kinds 3 to 6 give "Nazev" alone.
AnsiString OwnerDisplayNameWithAddress(TKXDataObject& owner);

// Buildings (DC_LV_STAVBA), by the building kind "TypStavbyCode": "Lhota, č.p. 12, LV 45,
// k.ú. Lhota u Kolína". The deed is searched among the deeds in use.
AnsiString BuildingLabel(TKXDataObject* identification, TKXDataObject& building, bool withCastObce, bool withLv,
                         bool withKu);
// The same with the deed searched in lvs; buildings without a number name their parcels only
// with withParcels.
AnsiString BuildingLabelFc(TKXDataObject* identification, TKXList* lvs, TKXDataObject& building, bool withCastObce,
                           bool withLv, bool withKu, bool withParcels);
// Part of town and the kind with "CPAll", of a building or a building reference, whether
// manual or not.
AnsiString BuildingNumberText(TKXDataObject& building);

// Parcels (DC_LV_POZEMEK): "St. 120/3.2", a parcel of the simplified registration in brackets
// with its origin, "(PK 120/3.2)". ParcelLabel searches the deeds in use and numbers the deed
// as ParcelLvNumber does; ParcelLabelFc searches lvs and takes the deed's "Nazev" as it is.
AnsiString ParcelLabel(TKXDataObject* identification, TKXDataObject& parcel, bool withLv, bool withKu);
AnsiString ParcelLabelFc(TKXList* lvs, TKXDataObject& parcel, bool withLv, bool withKu);
// "St. " for a building plot and the number, of a parcel or a parcel reference, whether manual
// or not, never bracketed.
AnsiString ParcelNumberText(TKXDataObject& parcel);

// Units (DC_LV_JEDNOTKA): "CisloStavby/CisloJednotky"; the deed searched among the deeds in
// use, or in lvs.
AnsiString UnitLabel(TKXDataObject* identification, TKXDataObject& unit, bool withLv, bool withKu);
AnsiString UnitLabelFc(TKXList* lvs, TKXDataObject& unit, bool withLv, bool withKu);
// The same number of a unit or a unit reference, whether manual or not.
AnsiString UnitNumberText(TKXDataObject& unit);

// Building rights: the purposes and the burdened parcels. The short text of a reference record
// has no purposes and starts with " na pozemku " or " na pozemcích ".
AnsiString BuildingRightShortText(TKXDataObject& right);
AnsiString BuildingRightLabel(TKXDataObject& right);

// Deed numbers, "bez čísla" for an empty one. With "LV mode" 0 and "LV form type" 1 a deed
// record stands for a unit's deed whose building and land are on other deeds: buildings then
// take "LVStavba" and parcels "LVPozemek" in place of "Nazev".
AnsiString BuildingLvNumber(TKXDataObject* identification, TKXDataObject& lv);
AnsiString ParcelLvNumber(TKXDataObject* identification, TKXDataObject& lv);
AnsiString UnitLvNumber(TKXDataObject& lv);
// The numbers of the deeds in use separated by ", "; with "LV form type" 1 each deed adds its
// building's and land's numbers where they differ from those already given.
AnsiString LvNumbersText(TKXDataObject* identification);

// Texts of the appraised property. The appraisal is read through the records it holds: its
// identification, its title page ("Typ nemovitosti", "Metodika") and objectsMethod, the data of
// the first method of the first current-state valued object of the cost-method section
// ("SG_OBJEKTY"), or null when there is none; "IdxStavbaLV" there names the appraised building,
// or the appraised unit when the subject of the valuation is a unit.

// The part of town of the appraised building; without one named, of the last usable building
// of the deeds in use.
AnsiString AppraisedBuildingTownPart(TKXDataObject* identification, TKXDataObject& titlePage,
                                     TKXDataObject* objectsMethod);
// The house number ("CPAll") of the appraised building, chosen as for its part of town.
AnsiString AppraisedBuildingHouseNumber(TKXDataObject* identification, TKXDataObject& titlePage,
                                        TKXDataObject* objectsMethod);
// The property's address as typed now (DC_ADRESA): the title page's "Nemovitost" where it
// holds a street or town, else the street, orientation number and postcode typed on the
// identification page (titledeed::PropertyAddressRecord) with the town of the place chosen there
// (none while the place is still the placeholder nobody chose) and the house number of the
// appraised building or unit (objectsMethod: the buildings' method data, or null). Null while
// neither holds a street or town.
std::unique_ptr<TKXDataClassObject> AppraisedAddressRecord(TKXDataObject* identification, TKXDataObject* titlePage,
                                                           TKXDataObject* objectsMethod);

// The two lines of an address (null: none): the street line (the town where no street is
// given) and the postal line, the postcode and the town. Without a street the postal line
// stands only with a postcode, and names the town after it as a postal address does, so that
// the town is never lost.
struct PropertyAddressLines {
  AnsiString street;
  AnsiString postal;
};
PropertyAddressLines AddressLinesOf(TKXDataObject* address);

// The address of the appraised building or unit on one line, as every page prints it: the
// street line, ", " and the postal line of AppraisedAddressRecord ("Veveří 1234 / 25, 602 00
// Brno"; without a street "Brno 1234 / 25, 602 00 Brno"); empty when there is none.
AnsiString AppraisedPropertyAddress(TKXDataObject* identification, TKXDataObject& titlePage,
                                    TKXDataObject* objectsMethod);

// "Číslo popisné:" and the like, the caption beside the number of the building of that "Index",
// by its kind; empty when no link ("Vazby") names the building or it is on no deed in use.
AnsiString BuildingNumberCaption(TKXDataObject* identification, std::uint32_t buildingIndex);
// The labels of the parcels that links ("Vazby") tie to the building, from the deeds in use;
// isUsed tells whether the last of them is in use (false when there is none).
AnsiString ParcelsUnderBuildingText(TKXDataObject* identification, std::uint32_t buildingIndex, bool& isUsed);
// The numbers of the parcels of lvs that stand under the building ("StavbaIdx").
AnsiString ParcelsUnderBuildingTextFc(TKXList* lvs, std::uint32_t buildingIndex);
// The numbers of the parcels the building stands on ("NaPozemcich"), taken from the parcels of
// lvs with the same cadastre identifier, else from the reference itself; isUsed tells whether
// the last parcel found in lvs is in use.
AnsiString BuildingSiteParcelsText(TKXList* lvs, TKXDataObject& building, bool& isUsed);
