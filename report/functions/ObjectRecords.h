#pragma once

class TDataStack;
class TKXDataObject;

// Conditions and data functions over the first object of a kind and its first method, found
// by the group code of the object's section in the bundle of the report state (or of a named
// state). A missing appraisal, object or method gives false or pushes nothing.

// The first object of the kind is used, active and has a method. The field and the argument
// are ignored.
bool IsPozemekPresent(const char* field, TDataStack& stack, const char* argument);
bool IsPorovPresent(const char* field, TDataStack& stack, const char* argument);
bool IsVynosPresent(const char* field, TDataStack& stack, const char* argument);
bool IsVecnaPresent(const char* field, TDataStack& stack, const char* argument);

// One of the unit lists "Byty", "Nebyty", "Garaze" on the stack holds a unit; a missing list
// counts as empty.
bool IsAnyJednotka(const char* field, TDataStack& stack, const char* argument);
// The current "Section" is one of agricultural land, the yield section, or the buildings'
// cost section.
bool IsPudaSection(const char* field, TDataStack& stack, const char* argument);
bool IsVynosSection(const char* field, TDataStack& stack, const char* argument);
bool IsVecnaSection(const char* field, TDataStack& stack, const char* argument);

// The first object's record.
TKXDataObject* VecnaObjectData(TDataStack& stack);
TKXDataObject* PorovObjectData(TDataStack& stack);
TKXDataObject* VynosObjectData(TDataStack& stack);
TKXDataObject* VecnaObjectDataP(TDataStack& stack);
TKXDataObject* VecnaObjectDataF(TDataStack& stack);

// The first method's input record ("Data") or result record ("Output").
TKXDataObject* FirstPozemekData(TDataStack& stack);
// Only once the method has been computed, so that its result record has a class.
TKXDataObject* FirstPozemekOutput(TDataStack& stack);
TKXDataObject* FirstPorovData(TDataStack& stack);
TKXDataObject* FirstPorovOutput(TDataStack& stack);
TKXDataObject* FirstVecnaData(TDataStack& stack);
TKXDataObject* FirstVecnaDataP(TDataStack& stack);
TKXDataObject* FirstVecnaDataF(TDataStack& stack);
TKXDataObject* FirstVecnaOutput(TDataStack& stack);
TKXDataObject* FirstVecnaOutputP(TDataStack& stack);
TKXDataObject* FirstVecnaOutputF(TDataStack& stack);
TKXDataObject* FirstVynosData(TDataStack& stack);
TKXDataObject* FirstVynosOutput(TDataStack& stack);
