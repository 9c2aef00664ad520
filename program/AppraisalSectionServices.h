#pragma once

// Installs the appraisal window's computations that the report preparation runs on every
// appraisal (the cost assessment), so that reports and exports made with or without a window
// get them, in place of any installed before.
void InstallAppraisalSectionServices();
