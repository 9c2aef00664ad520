#pragma once

class TValuedObjectsDocument;

// The unit overviews of the cost method of an apartment building (group 7) or a mixed-use
// building (group 9), "Prehled jednotek.Jednotky KN" and "Prehled jednotek BS.Jednotky KN",
// follow the units in use on the title deeds in use: each list is emptied and gets one row per
// unit, which first takes over every item of the earlier row of the same unit ("Index"). The
// current overview names a unit by "CisloJednotky" at its entrance "CisloStavby", the future
// one by "CisloStavby/CisloJednotky"; a unit entered by hand by its "PomocnaIdent". Nothing
// for other property groups or without a document.
void SyncUnitOverviewWithLv(TValuedObjectsDocument* document);
