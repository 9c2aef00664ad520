#pragma once

#include "core/data/KXDataClass.h"

struct SelItem;
class TDataStack;
class TKXDataObject;
class TKXList;
class TKXReview;

// The CKOM methodology's title page: its report record, filled by "TitulniCKOM". It exists only
// while a report is made.
extern TKXDataClass DC_TITULNI_CKOM_V;

// Declares and registers the class; a further call does nothing. The common records must be
// registered first.
void RegisterCkomDataClasses();

// The kinds of value a CKOM appraisal states ("CKOM Kategorie hodnoty"), the report's title of
// the document.
const SelItem* CkomValueCategoryItems();

// One line per title deed in use (the first deed alone in "LV mode" 0): "Kraj ..., okres ...,
// obec ..., k.ú. ..., kód k.ú. ..., LV ...", each part only where the deed names it; the first
// line is named "Katastrální údaje:". A deed without its number has no line.
void AppendCkomCadastralLines(TKXDataObject& identification, TKXList& lines);

void FillCkomTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new title page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* CkomTitleReportData(TDataStack& stack);
