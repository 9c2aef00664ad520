#pragma once

class QObject;

// Makes the general methodology show an appraisal in the appraisal window: installs the
// window's services over the main window and its builder with the look the options name now
// ("Vzhled"), in place of the plain window, which stays only for a start without them.
void InstallAppraisalWindow();

// Rebuilds the navigation of the active appraisal window, after the kind of appraisal changed
// which pages it shows; nothing when the active window is none.
void RebuildAppraisalNavigation(QObject* activeWindow);
