#pragma once

#include "platform/image/Picture.h"

#include <cstdint>

class TKXDataObject;
class TPdfPages;

// PDF pages turned into photo pages of an attachment.

// Pictures of PDF pages are made at the "DPI" option, at most 200 (the option's default when it
// holds no value).
int PdfPictureResolution(std::uint16_t optionDpi);

// The page rendered at the resolution and reduced to the print area of 17 cm by 26 cm; empty
// when the page cannot be rendered.
TPicture PdfPagePicture(const TPdfPages& pages, int index, int dpi);

// A one-picture page whose "Soubor1" holds the picture as JPEG named "PDFScan.jpg".
TKXDataObject& AddPdfPicturePage(TKXDataObject& attachment, const TPicture& picture);
