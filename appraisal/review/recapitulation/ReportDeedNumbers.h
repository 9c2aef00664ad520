#pragma once

class TKXDataObject;

// The numbers that reports print about the appraised building or unit, from the title deeds
// ("Listy vlastnictvi") through the cost method's "IdxStavbaLV" (buildingData: the data of the
// first method of the first building object; nothing happens without it): for a unit its
// building's house number into "PPTH Cislo popisne" and its own number into "PPTH Cislo
// jednotky"; for a building its house number into "PPTH Cislo popisne".
void FillReportDeedNumbers(TKXDataObject& root, TKXDataObject* buildingData);
