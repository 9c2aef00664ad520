#pragma once

#include "platform/image/PictureConversions.h"

// WebDesk's picture conversions in the form of the picture layer's hooks. Each copies what
// WebDesk put into its record and gives the record's blocks back to WebDesk.
TConvertedPicture ConvertHeicThroughWebDesk(const AnsiString& path);
TConvertedPicture OpenPictureThroughWebDesk();

// Makes the picture layer convert HEIC files and open pictures through WebDesk, when the
// library is there.
void InstallWebDeskPictureHooks();
