#pragma once

#include "platform/image/Picture.h"
#include "platform/rtl/text/AnsiString.h"

class QObject;
class TKXDataObject;
class TKXImage;

// The image-edit event of a picture panel: opens the photo editor on the picture of the
// panel's file item and gives the edited picture back to the panel on Ok. Nothing happens
// without a data object, for a sender that is no picture panel or for a file item without a
// name. The picture is decoded by its content, whatever its name says.
void EditImageInFotoEditor(TKXDataObject* data, QObject* sender);

// The convert event of a picture panel: the picture becomes JPEG at the quality of the option
// "Kvalita JPEG" and its name ends in ".jpg".
void ConvertImageToJpeg(TPicture& picture, AnsiString& newName, TKXImage* sender);

// The quality of the option "Kvalita JPEG" (50 without options).
int PhotoJpegQuality();
// The resolution of the option "DPI" (150 without options).
int PhotoResolution();

// Installs the two events as every picture panel's defaults and the photo editor as the
// window of picture documents.
void InstallPhotoEditor();
