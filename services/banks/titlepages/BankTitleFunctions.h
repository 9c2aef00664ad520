#pragma once

class TDataStack;
class TKXDataClass;
class TKXDataObject;
class TKXReview;

// The title pages made of the shared title-page steps alone, filled afresh from the appraisal for
// each template call: the bank lists its first valued building (all of them for a group of
// properties), every building, or none, and may add the use, the part of town, the house and
// unit numbers and the owners' share. Nothing of the appraisal changes.

// What tells one bank's page from another's.
struct TBankTitleLayout {
  TKXDataClass& pageClass;
  TKXDataClass* itemClass;  // null: the page lists no buildings
  bool everyBuilding;
  bool useAndNumberTexts;  // "Konstrukce txt", the use, the part of town, the numbers and the share
};

// The page into a record of the bank's title class.
void FillBankTitlePage(const TBankTitleLayout& layout, TKXReview& review, TKXDataObject& record);

// The report function: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* BankTitlePageData(const TBankTitleLayout& layout, TDataStack& stack);
