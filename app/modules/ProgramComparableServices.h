#pragma once

// Installs the program's comparable services: of them this installation carries the parcel
// service's definition points (DataModuleRUIAN) and their conversion to WGS84, the public
// cadastre viewer's definition points and the Valuo service (DMValuo) with its search window.
void InstallProgramComparableServices();
