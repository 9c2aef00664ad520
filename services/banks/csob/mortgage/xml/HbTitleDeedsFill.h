#pragma once

class TKXDataObject;
class TKXReview;

// The title deeds, persons, parcels, building rights, buildings and other structures of the
// appraisal's filing record, numbered from 1 on a copy of the title deeds (the appraisal keeps
// its own numbers). False when a valued building has no method: nothing may be written then.
bool FillHbTitleDeedsAndProperties(TKXReview& appraisal, TKXDataObject& record);
