#pragma once

// Ties the controls to the desktop once the application object exists: the report fonts are
// laid out with their metric-compatible families, the configuration's desktop colours come
// from the palette and the default control height from the screen; a closed message box, dialog
// or other window gives the activation back to the window it was opened from.
void StartControls();
