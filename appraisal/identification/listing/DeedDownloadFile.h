#pragma once

#include "platform/rtl/text/AnsiString.h"

// Where a deed fetched from the collection of deeds is kept: beside the appraisal's file, named
// after the deed's proceeding number ("IdRizeni").

// The bare name "<number>.pdf": "/" and "-" become "_", and whatever no file name may hold or
// could lead out of the folder goes too; empty when nothing of the number is left (an empty
// number, ".", "..").
AnsiString DeedPdfName(const AnsiString& proceedingNumber);

// The folder of the appraisal's file with its trailing "/" (the current folder "./" for an
// appraisal that was never saved).
AnsiString DeedPdfFolder(const AnsiString& appraisalFile);

