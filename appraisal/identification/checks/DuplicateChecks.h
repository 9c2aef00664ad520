#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <map>
#include <vector>

class TKXDataObject;

// The named texts that identify one item of the identification: field name to text, one entry
// per name, in ascending byte order of the names. Numbers are held as their decimal text.
using TNemovitostiKey = std::map<AnsiString, AnsiString>;

// Orders item keys by the first field of the left key, in name order, whose text differs from
// the right key's text of the same name; fields the right key lacks are skipped. Texts compare
// as plain bytes, so case, trailing blanks and Czech letters all count, and a prefix comes first.
// Keys of one kind share their field names, which makes this a strict ordering among them.
struct NemovitostiMapCompare {
  bool operator()(const TNemovitostiKey& a, const TNemovitostiKey& b) const;
};

// Looks for title deeds, owners, buildings, parcels, units and building rights entered twice in
// the title deeds in scope, and for auxiliary identifications entered twice. Every duplicate
// appends its message to messages, in the order the walk meets them; the data are left as they
// are. appraisal is the appraisal's root record, read only for "Titulni strana.Is pravo stavby".
// With parcelsInUseOnly set, parcels whose "IsUsed" is false take no part. True when nothing
// was found twice.
bool CheckIdentificationDuplicates(TKXDataObject& identification, TKXDataObject& appraisal,
                                   std::vector<AnsiString>& messages, bool parcelsInUseOnly);
