#pragma once

class TDataStack;
class TKXDataObject;
class TKXMethod;
class TKXMSection;
class TKXObject;
class TKXReview;

// What the report functions find on the data stack: the appraisal that the report is made of
// ("Posudek"), and the part, section, object and method of the loop passes around the
// function. Each is null when the stack does not hold it.
TKXReview* FindReview(TDataStack& stack);
TKXDataObject* FindCurrentPart(TDataStack& stack);
TKXMSection* FindCurrentSection(TDataStack& stack);
TKXObject* FindCurrentObject(TDataStack& stack);
TKXMethod* FindCurrentMethod(TDataStack& stack);

// The first object of the appraisal's bundle ("Objects" or "ObjectsF") whose section has the
// group code, compared exactly; null without appraisal, bundle or such an object.
TKXObject* FindFirstObjectOfSection(TDataStack& stack, const char* bundle, const char* groupCode);
// The first method of that object; null when it has none.
TKXMethod* FindFirstMethodOfSection(TDataStack& stack, const char* bundle, const char* groupCode);

// The seven group codes of agricultural and forest land ("SG_ORNA_PUDA" ... "SG_OSTATNI_ZP").
bool IsAgriculturalLandGroup(const char* groupCode);
