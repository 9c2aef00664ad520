#pragma once

#include <QByteArray>
#include <QString>

// The document information every report PDF carries.
struct TPdfDocumentInfo {
  QString Title = QStringLiteral("Posudek");
  QString Author = QStringLiteral("Created by Taxaro");
  QString Producer = QStringLiteral("Corvina-Ard spol. s r. o. ");
};

// Appends to a finished PDF an update whose information dictionary holds the title, author
// and producer (a reader takes the last update's); false, with the bytes unchanged, when the
// end of the file is not the classic trailer this needs.
bool AppendPdfDocumentInfo(QByteArray& pdf, const TPdfDocumentInfo& info);
