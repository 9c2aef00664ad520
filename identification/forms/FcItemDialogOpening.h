#pragma once

// Installs the functional unit's own item dialogs as the opener the overview and the dialogs
// use; kinds whose dialog the program does not have yet tell the user so.
void InstallFcItemDialogForms();
