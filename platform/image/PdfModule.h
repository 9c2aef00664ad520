#pragma once

#include "platform/rtl/text/AnsiString.h"

class QByteArray;
class QImage;
class QSizeF;

// PDF documents are read by poppler in a module of their own beside the program
// ("libtaxaro_pdf.so"), opened when the first document is read: poppler and the fifteen
// libraries it brings (NSS, TIFF, OpenJPEG, lcms) are then not loaded by every start of the
// program, which shows no PDF before a command asks for one.

// The module's functions, exported under the names below (C linkage, the program's Qt types).
using TPdfOpen = void* (*)(const QByteArray* bytes);
using TPdfClose = void (*)(void* document);
using TPdfPageCount = int (*)(const void* document);
using TPdfPageSize = void (*)(const void* document, int index, QSizeF* size);
using TPdfRenderPage = void (*)(const void* document, int index, double resolution, QImage* image);

inline constexpr const char* kPdfModuleFile = "libtaxaro_pdf.so";

struct TPdfModuleFunctions {
  // The document read from the bytes, which stay alive and unchanged while it is open; null when
  // they are no PDF, or the document is locked or has no page.
  TPdfOpen open = nullptr;
  TPdfClose close = nullptr;
  // Every page of the document.
  TPdfPageCount pageCount = nullptr;
  // The page's size in points; empty when the page cannot be read.
  TPdfPageSize pageSize = nullptr;
  // The page at the resolution (dots per inch) in the image; a null image when it cannot be.
  TPdfRenderPage renderPage = nullptr;
};

// The module at that path opened and its functions resolved; false (and the module closed) when
// it cannot be opened or lacks one of them.
bool OpenPdfModule(const AnsiString& path, TPdfModuleFunctions& functions);

// The module beside the program, opened once at the first call; null while it cannot be opened,
// which the user is told once.
const TPdfModuleFunctions* PdfModule();
