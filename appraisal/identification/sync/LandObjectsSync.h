#pragma once

class TKXList;
class TValuedObjectsDocument;

// The land records of the land comparison method (method 202 of the "SG_POZEMKY" objects)
// follow the parcels in use on the title deeds. Each rebuild empties the list and fills it
// anew from the deeds; a record takes the appraiser's prices, marks, typed share and split of
// the parcel over from the earlier record of the same parcel ("Index").

// Rebuilds the land records. For the land appraisal (type 165) each title deed with a cadastre
// identifier has an object of its own ("Ext Data" the deed's "Id", made when missing); for
// every other type the first land object holds them all (made when missing). A complex or set
// appraised by parts only refreshes the records of every land object. Nothing without a
// document or an identification.
void SyncLandObjectsWithLv(TValuedObjectsDocument* document);

// Refreshes the rows of the list from their parcels (number, name, area, cadastral area, and
// the share unless the user typed one) and removes the rows whose parcel is no longer in use. The first part of a parcel
// split into two rows must come before its second part. Nothing without both arguments.
void RefreshLandRecordsFromLv(TValuedObjectsDocument* document, TKXList* land);
