#pragma once

#include "appraisal/document/common/AppraisalCodes.h"

class TKXDataClass;
class TKXDataObject;
class TKXReview;

// The steps that the title pages of Oberbank, the user-defined methodology, Partners banka, Air
// Bank and Equa bank share, each writing into the bank's page record. A page that lacks an item
// ("Banker jmeno" of the user-defined methodology) ignores what is written to it.

// "Typ nemovitosti txt" (the property type's long text) and "Typ oceneni txt" (the valuation
// kind, of land for a land valuation); true when the valuation kind was found.
bool FillTitleTypeTexts(TKXDataObject& root, const AppraisalCodes& codes, TKXDataObject& record);

// The owner lines of the buildings and the land, and the property's address.
void FillTitleOwnersAndAddress(TKXReview& review, TKXDataObject& record);

// "Pozemky" and "Stavby" of the first land valuation; left empty without one.
void FillTitleLandTexts(TKXReview& review, TKXDataObject& record);

// The orderer's name with "; č. obj.:" and the order's number and ", " and its date (each only
// when given), the orderer's and client's lines and the bank contact.
void FillTitleParties(TKXDataObject& root, TKXDataObject& record);

// The appraiser, the appraisal number, the attachments' pages and the cadastral lines: one per
// title deed ("Katastrální údaje:" on the first), only the first deed in "LV mode" 0.
void FillTitleAppraiserAndDeeds(TKXDataObject& root, TKXDataObject& record);

// "Nazev dokumentu": the property type's and the valuation kind's texts, when the kind was found.
void FillTitleDocumentName(bool valuationKindFound, TKXDataObject& record);

// "Konstrukce", "Konstrukce BS" and "Vytapeni txt" from the first building of the current state
// and, in the state class 3, of the future state; with constructionText also "Konstrukce txt".
void FillTitleConstruction(TKXReview& review, const AppraisalCodes& codes, bool constructionText,
                           TKXDataObject& record);

// The current state's valued buildings as the bank's items in "Items" (the first, all of them
// with everyBuilding or for a group of properties), each headed by the property type's caption,
// and their garages "PG", floor areas "PPC" and counted areas "ZPC"; an empty figure adds nothing.
void FillTitleBuildingItems(TKXReview& review, const AppraisalCodes& codes, TKXDataClass& itemClass,
                            bool everyBuilding, TKXDataObject& record);

// The municipality's population and trend, the saleability and the kind flags, "IsOstatni" for
// none of family house, flat and apartment building.
void FillTitleLocationAndKind(TKXDataObject& root, const AppraisalCodes& codes, TKXDataObject& record);
