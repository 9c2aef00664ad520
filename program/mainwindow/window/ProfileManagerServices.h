#pragma once

// What the template profile manager asks of the main window: its status bar, its style box
// and the find dialog. Installed and removed with the main window's services.
void InstallProfileManagerServices();
void RemoveProfileManagerServices();
