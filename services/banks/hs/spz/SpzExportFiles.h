#pragma once

#include "platform/rtl/text/AnsiString.h"

class TBankServices;
class TMemoryStream;
class TZipWriter;
struct TSpzExportSubject;

// How the SPZ exports settle and store their files.

// An existing file is overwritten on Yes (or quietly); No opens the save dialog with the name.
// False when the dialog was cancelled.
bool SettleSpzFileName(TBankServices& services, AnsiString& name, bool quiet);

// The SPZ text, CR LF and the identification when there is one, saved to the file or added to
// the archive under the file's bare name.
void StoreSpzFile(TMemoryStream& spz, TMemoryStream* xml, const AnsiString& name, TZipWriter* archive);

// One file per row of the development project's unit overview, and per unit object of a set
// of units, each named after its unit in the appraisal's folder.
void WriteSpzDevelopmentUnitFiles(const TSpzExportSubject& subject, TMemoryStream* xml, TZipWriter* archive);
void WriteSpzSetOfUnitsFiles(const TSpzExportSubject& subject, TMemoryStream* xml, TZipWriter* archive);
