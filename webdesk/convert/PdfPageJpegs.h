#pragma once

#include "platform/webdesk/WebDeskRecords.h"

#include <QByteArray>

#include <vector>

class TPdfPages;

// PDF pages as JPEG pictures for the caller, without the picker window.

// The resolution the pages are converted at.
inline constexpr int kPdfJpegDpi = 150;

// Whether the picker is shown: never in mode 2, in mode 1 unless the document has exactly one
// page, always otherwise.
bool PdfPickerShown(int mode, int pageCount);

// The page at kPdfJpegDpi as a JPEG file image; empty when it cannot be rendered.
QByteArray PdfPageJpeg(const TPdfPages& pages, int index);

// The list for the caller: one record per picture in order, then the null slot; an empty
// picture gives a record with Size 0 and Data null.
TJPGItem** HandOverJpegs(const std::vector<QByteArray>& jpegs);
