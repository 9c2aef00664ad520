#pragma once

// Installs the functional unit's own item dialogs (parcel, building, unit and building right) as
// the opener the overview and the dialogs use.
void InstallFcItemDialogForms();
