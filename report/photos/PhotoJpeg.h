#pragma once

#include "platform/image/Picture.h"
#include "platform/rtl/text/AnsiString.h"

// A picture taken into a picture control becomes a JPEG picture: black-and-white and few grays
// become 256 grays, few colours full colour; it is written at the quality given (0 to 100)
// and its name ends in ".jpg".
void ConvertPictureToJpeg(TPicture& picture, AnsiString& newName, int quality);
