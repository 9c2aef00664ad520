#pragma once

// Installs the frame makers of the unit overviews' valuation kinds ("Vecna Simple") at start-up.
void InstallUnitOverviewForms();
