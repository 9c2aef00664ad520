#pragma once

#include "platform/image/Picture.h"
#include "platform/rtl/text/AnsiString.h"

// Pages of PDF files as pictures, rendered by poppler (linked in, never loaded by name).

// The first page of the PDF file at the resolution (dots per inch) as a JPEG picture; false
// when the file cannot be read as a PDF or has no page.
bool RenderPdfFirstPage(const AnsiString& pdfPath, int dpi, TPicture& picture);
