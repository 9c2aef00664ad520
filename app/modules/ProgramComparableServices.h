#pragma once

// Installs the program's comparable services: the comparables database's data module
// (DataModuleDPN) with its search and card windows, and of the parcel services the parcel
// service's definition points (DataModuleRUIAN) and their conversion to WGS84.
void InstallProgramComparableServices();

