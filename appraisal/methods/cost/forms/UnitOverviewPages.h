#pragma once

class TForm;
class TWinControl;

// The frames of the appraisal window's unit-overview pages, picked by the property group:
// the apartment-building unit list for the groups 7 and 9, the developer project's overview
// for every other group. Each returns the new frame, parented to parent.
TWinControl* CreateUnitOverviewFrame(TForm* window, TWinControl* parent);
TWinControl* CreateUnitOverviewFrameFuture(TForm* window, TWinControl* parent);
