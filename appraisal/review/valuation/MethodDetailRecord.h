#pragma once

#include "core/data/KXDataClass.h"

class TKXDataObject;
struct ValuationDetail;

// The detail record that the caller of a method's computation passes: the figures the method
// reports besides its value, which the report functions publish ("CenaVO", "CenaBO"). Run
// time only; "Vyplneno" has one bit per figure the method filled.
extern TKXDataClass DC_METHOD_DETAIL;

// Declares and registers the class; a further call does nothing.
void RegisterMethodDetailClass();

// Writes the figures into the detail record, giving a record without class the detail's class
// first. A null record, or one of another class, is left alone.
void WriteMethodDetail(TKXDataObject* record, const ValuationDetail& detail);
