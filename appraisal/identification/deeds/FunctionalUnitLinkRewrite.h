#pragma once

class TKXList;

// Points every link between the items of the deeds ("IdxParcela", "StavbaIdx", the "Index" of
// each reference ...) at the item of the same cadastre identifier in the same deeds: its
// "Index" when one is found, the empty value when none is, unchanged when the link's identifier
// is empty. A building's parcel list ("Pozemky") is rebuilt from the parcels it stands on.
void RewriteFunctionalUnitLinks(TKXList& lvs);
