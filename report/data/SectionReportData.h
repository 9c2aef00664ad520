#pragma once

#include "core/classes/KXBasic.h"

class TKXDataObject;

// The derived flags and texts that the chapters of a report print beside their sections.
// root is the appraisal's root record.

// Risks (DC_RIZIKA_V): the rating and flood flags, the eight headings (the location's in
// physical terms where the bank says so, PhysicalRiskHeadings), the risks' report lists and each
// category's closing sentence.
void FillRiskReport(TKXDataObject& root, TKXDataObject& result);

// Recapitulation (DC_REKAPITULACE_DEF_V): the methodology's panels and the kind of the purchase
// document in words, typed in where the group's bank types it (typedDocumentKind), from the bank's
// own kinds where it has them (purchaseDocumentKinds) and from generalDocuments (the purchase
// documents the recapitulation offers, may be null) otherwise.
void FillRecapitulationReport(TKXDataObject& root, const BookCodeItem* generalDocuments, TKXDataObject& result);

// The kind's text of the code in the book; empty for a code the book lacks.
const char* DocumentKindText(const BookCodeItem* book, const char* code);

// Yield analysis (DC_ANALYZA_V): "IsAnalyzaNajemneho" when the methodology offers the rent
// analysis and one of its rent lists (of the rent roll too when it is used) holds a row.
void FillAnalysisReport(TKXDataObject& root, TKXDataObject& result);

// Title deeds (DC_LV_V): "IsLVSimpleJednotka"; "IsLVObsah" when a deed has its number or holds
// an item (a deed never opened has neither, and its place is only the placeholder of a new
// deed); the owners' report texts, and on each owner of the counted deeds (the first alone in
// "LV mode" 0) its kind flags, made afresh from "TypVlastnictviCode", and the names of the
// owner and the second owner.
void FillDeedReport(TKXDataObject& root, TKXDataObject& result);
