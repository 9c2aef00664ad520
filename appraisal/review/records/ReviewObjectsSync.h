#pragma once

class QObject;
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
// The three (the unit overviews only when asked); true when they changed the valued objects or
// the unit overviews, so that a view of them kept aside no longer shows the appraisal.
bool SyncObjectsWithLvChanged(TKXReview* review, bool withUnitOverview = true);
// After an edit of the identification through a control of the appraisal's window (the
// sender): the three as SyncObjectsWithLvChanged, and when they changed the valued objects the
// window is told so as a control tells it of a value it stored (Globals->OnDataChanged). The
// appraisal is then marked changed and every figure the window shows follows at once, as after
// a change typed on the page that shows it: the status bar's summary recomputes the valued
// objects, and with them the totals their pages show. A window as the sender has its figures
// follow without the appraisal being marked changed, for a rebuild of edits already marked.
// True when the valued objects changed.
bool SyncObjectsAfterIdentificationEdit(QObject* sender, TKXReview* review, bool withUnitOverview);
