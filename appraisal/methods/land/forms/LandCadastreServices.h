#pragma once

// Gives the land frames the title deeds' parcel dialog, the cadastre's parcel check and the
// cadastre-verification window of the identification.
void InstallLandCadastreServices();
