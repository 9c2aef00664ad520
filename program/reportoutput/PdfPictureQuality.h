#pragma once

// The PDF writer's JPEG quality of pictures until an option sets it.
inline constexpr int kDefaultPdfJpegQuality = 50;

// The JPEG quality, in percent, that the option "Program"."Kvalita PDF" asks of the PDF's
// pictures: 0 is 100, 1 is 75, 2 is 50, 3 is 25 and 4 is 10; any other value keeps the
// writer's current quality.
int PdfJpegQuality(int option, int current);
