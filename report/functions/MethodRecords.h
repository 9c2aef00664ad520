#pragma once

class TDataStack;
class TKXDataObject;

// Data functions over the current "Method" of a method loop; without one they push nothing.

// The method's result record, computed anew.
TKXDataObject* PrepareData(TDataStack& stack);
// The shared template-name record, "template" set to the report template of the method's
// variant.
TKXDataObject* InitTemplate(TDataStack& stack);
// The same, chosen by the current "Section": in "SG_OBJEKTY" "Věcná hodnota KOS" for a variant
// of first id 2 and "Věcná hodnota KOM" for the others, in "SG_OSTATNI" and "SG_PRISLUSENSTVI"
// "Věcná hodnota KOS", elsewhere the variant's report template. Nothing without a section.
TKXDataObject* InitTemplateKom(TDataStack& stack);
// A new depreciation description of the method's input record, kept for the rest of the report.
TKXDataObject* OpotrebeniFce1(TDataStack& stack);
// The "Opotrebeni" record inside the method's input record.
TKXDataObject* OpotrebeniFce2(TDataStack& stack);
// The "Korekce" record inside the method's input record.
TKXDataObject* TrhKorekceFce(TDataStack& stack);

// The correction record of a method's input record ("Korekce"); null when it has none.
TKXDataObject* CorrectionObject(TKXDataObject& methodData);

// The shared title-page report record.
TKXDataObject* TitulniStranaFce(TDataStack& stack);
// The "SupervizeHB" record of the appraisal; nothing without an appraisal.
TKXDataObject* HBSupervizeFce(TDataStack& stack);
