#pragma once

class TKXDataObject;

// Initial values of new object and part records, and the conversion of a part stored by an
// older version of its class.
namespace objectpart {

void InitObject(TKXDataObject* object);
void InitPart(TKXDataObject* object);
void InitObjTmp(TKXDataObject* object);

// Version 0 held the share of a part as 32-bit numbers.
bool ConvertPart(TKXDataObject* stored, TKXDataObject* object);

}  // namespace objectpart
