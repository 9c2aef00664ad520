#pragma once

#include <QString>

// Shows the file to the user in the desktop's file manager, selected where the file manager
// offers that (its FileManager1 service on the session bus), else by opening its folder.
void ShowFileInFileManager(const QString& path);
