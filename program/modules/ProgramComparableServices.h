#pragma once

// Installs the program's comparable services: the comparables database's data module
// (DataModuleDPN) with its search and card windows, the parcel service's definition points
// (DataModuleRUIAN) and their conversion to WGS84, the public cadastre viewer's definition points
// and the Valuo service (DMValuo) with its search window.
void InstallProgramComparableServices();

