#pragma once

class TKXDataObject;
class TKXReview;

// A parcel's title-deed text ("LV txt") is written by the HS bank's module, a library above
// this one, which installs its writer at start-up: (parcel, appraisal) → the text set.
using ParcelDeedTextWriter = void (*)(TKXDataObject& parcel, TKXReview& review);

// Null withdraws the installed writer.
void InstallParcelDeedTextWriter(ParcelDeedTextWriter writer);

// The installed writer; null when none is.
ParcelDeedTextWriter InstalledParcelDeedTextWriter();
