#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;
class TZipWriter;

// The HS bank's SPZ exports of an appraisal and of one of its inspection protocols. Each file
// is the appraisal's SPZ text followed, when the property's identification could be written, by
// CR LF and its XML. Without an archive the files go beside the appraisal; with one they are
// added to it under their bare names. fileName receives the main file's name once it is
// settled; quiet overwrites an existing file without a question. False when the user cancelled
// the save dialog or the identification failed its checks (nothing is written then).

// A set of units and a development project also write one file per unit, telling the progress
// window of each.
bool ExportSpzAppraisal(TKXReview& appraisal, AnsiString& fileName, TZipWriter* archive, bool quiet);

// protocol is a record of the appraisal's "Protokoly".
bool ExportSpzProtocol(TKXReview& appraisal, TKXDataObject& protocol, AnsiString& fileName, TZipWriter* archive,
                       bool quiet);

// A unit's name in its file's name: the kind ("BJ&", "NBJ&", "GAR&"), the building and the
// number in upper-case ASCII, every "/" and "-" made "_", and nothing that could leave the folder.
AnsiString SpzUnitName(const char* kind, const AnsiString& building, const AnsiString& number);
