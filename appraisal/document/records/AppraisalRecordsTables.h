#pragma once

#include "core/data/KXDataItemRows.h"

// Rows of the appraisal records' class tables. The tables are constant-initialised, so a table
// may name any class of the family whatever the order in which the classes are declared.
namespace appraisalrecords {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;
using kxrows::SavedArray;

// The title page, its parts and access parcels, and the report context.
extern DataItem titulniStranaItems[];
extern DataItem castiItems[];
extern DataItem pristupPozItems[];
extern DataItem posudekItems[];
// The findings on the property.
extern DataItem nalezItems[];
// The risks and the recapitulation.
extern DataItem povodnovaMapaItems[];
extern DataItem fyzickeRizikoHsItems[];
extern DataItem fyzickaRizikaHsItems[];
extern DataItem rizikaItems[];
extern DataItem rekapitulaceItemItems[];
extern DataItem rekapitulaceItems[];
// The inspection protocols.
extern DataItem protokolKonstrukceItems[];
extern DataItem protokolySubitemItems[];
extern DataItem protokolyItemItems[];
// The results of a report preparation.
extern DataItem pravoStavbyVItems[];
extern DataItem odhadVItems[];

}  // namespace appraisalrecords
