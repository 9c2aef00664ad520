#pragma once

#include <cstdint>

class TKXDataObject;
class TKXMethod;
class TKXReview;
class TStream;

// The SPZ text of an HS appraisal for the HS bank: the header, 202 keyed values, the price
// list's rows and the trailer, appended to the stream. appraisal is the appraisal's root
// record (or a prepared copy), spzExtra the export's record of DC_SPZ_EXTRA. Every value the
// appraisal lacks is written empty; the stream's errors are raised.
bool WriteSpzFile(TStream& stream, TKXDataObject& appraisal, TKXDataObject& spzExtra);

// The SPZ text of one row of the unit overview: the appraisal as it describes the unit alone
// (a flat for unitKind 0, a non-residential unit otherwise), left as it was afterwards. Sets the
// unit's summary items of spzExtra.
bool WriteSpzUnitFile(TStream& stream, TKXDataObject& unitRow, TKXDataObject& appraisal, TKXDataObject& spzExtra,
                      int unitKind);
// The SPZ text of one unit of a set of units: unitRow is the data of the unit object's first
// method, ssPart its row of the recapitulation's "SS" list or null.
bool WriteSpzHouseUnitFile(TStream& stream, TKXDataObject& unitRow, TKXDataObject* ssPart, TKXDataObject& appraisal,
                           TKXDataObject& spzExtra, int unitKind);

// The first method of the first object of the document's bundle whose section has the code;
// null without document, without such an object or when that object has no method.
TKXMethod* FindFirstMethodOfObject(TKXReview* document, const char* bundle, const char* sectionCode);
// The row of the recapitulation's "SS" list whose "Nazev casti" is the name; null when none.
TKXDataObject* FindSsPartByName(TKXDataObject& recapitulation, const char* name);
// That row's "Obvykla cena"; 0 without the row.
double SsPartUsualPrice(TKXDataObject& recapitulation, const char* name);
