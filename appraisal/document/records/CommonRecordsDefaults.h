#pragma once

class TKXDataObject;

// Initial values of new common records and the conversion of person records stored by older
// versions of their classes.
namespace commonrecords {

// The first legal form, ownership kind 0, the whole share and the Czech Republic.
void InitPerson(TKXDataObject* object);
// Version 0 held the ownership share as 32-bit numbers only; they become the 64-bit share.
bool ConvertPerson(TKXDataObject* stored, TKXDataObject* object);
void InitConstruction(TKXDataObject* object);

}  // namespace commonrecords
