#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The title pages of Oberbank ("TitulniOB"), the user-defined methodology ("TitulniUD") and
// Partners banka ("TitulniPB"), filled afresh from the appraisal for each template call.
// Oberbank lists its first valued building (all of them for a group of properties) and names
// the bank contact; Partners banka lists every building and adds the use, the part of town, the
// house and unit numbers and the owners' share; the user-defined methodology lists none. Nothing
// of the appraisal changes.

// The page into a record of the bank's title class.
void FillObTitlePage(TKXReview& review, TKXDataObject& record);
void FillUdTitlePage(TKXReview& review, TKXDataObject& record);
void FillPartnersTitlePage(TKXReview& review, TKXDataObject& record);

// The report functions: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* TitulniOB(TDataStack& stack);
TKXDataObject* TitulniUD(TDataStack& stack);
TKXDataObject* TitulniPB(TDataStack& stack);
