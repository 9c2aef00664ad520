#pragma once

class TKXReview;

// The rebuilds that keep the appraisal's valued objects in step with the title deeds
// (identification/sync/), over the appraisal document. Each does nothing without a document.

// The land records of the land comparison method (identification/sync/LandObjectsSync.h).
void SyncLandObjectsWithLv(TKXReview* review);
// The cost method's unit overviews (identification/sync/UnitOverviewSync.h).
void SyncUnitOverviewWithLv(TKXReview* review);
// The other structures of the land comparison method (identification/sync/BuildingObjectsSync.h).
void SyncBuildingObjectsWithLv(TKXReview* review);

// The three in the order they depend on one another: the land records first, which make the
// land object that the other structures are written into; the unit overviews only when asked.
void SyncObjectsWithLv(TKXReview* review, bool withUnitOverview);
// The three with the unit overviews; true when they changed the valued objects or the unit
// overviews, so that a view of them kept aside no longer shows the appraisal.
bool SyncObjectsWithLvChanged(TKXReview* review);
