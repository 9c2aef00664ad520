#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string>
#include <vector>

class TKXFile;
class TPodatelna;

// The operations of iPodatelna the program uses, one SOAP call each (Podani_New two). Every one
// empties the error text and on failure fills it and gives its empty value (0, an empty text or
// list); texts go into the request as the caller gives them (UTF-8 where not ASCII), escaped.

// A submission type as the service lists it.
struct TTypPodani {
  std::int32_t ID = 0;
  AnsiString Key;
  AnsiString DisplayName;
};

// A submission as the service lists it; the reason of a refusal in the program's code page.
struct TFilterPodani {
  AnsiString CP;
  std::int32_t ID = 0;
  AnsiString DuvodOdmitnuti;
  AnsiString Predmet;
  AnsiString DatumPrevzeti;
  AnsiString ID_PodaniStav;
};

// The decimal number of the digits from the 1-based position on, the position left after them;
// 0 when no digit stands there. The value stops growing at 2^31 - 1.
std::int32_t ReadNumberAt(const AnsiString& text, std::size_t& position);
// The text between the first start tag and the first end tag of the element; empty without it.
AnsiString PodatelnaElementText(const AnsiString& text, const char* element);
// The records of the two listing operations' answers. A submission whose ID is not a number
// ends the reading with the error text.
std::vector<TTypPodani> ReadPodaniTypRecords(const AnsiString& response);
std::vector<TFilterPodani> ReadFilterPodaniRecords(const AnsiString& response, AnsiString& error);

std::vector<TTypPodani> PodaniTyp_Filter(TPodatelna& podatelna, AnsiString& error);
// The submission's ID, of the last type listed with the key (0 when none is).
std::uint32_t Podani_New(TPodatelna& podatelna, const AnsiString& subject, const AnsiString& typeKey,
                         AnsiString& error);
// The document's ID; the progress display's bar follows the request while it goes out.
std::uint32_t Dokument_New_Podani(TPodatelna& podatelna, std::uint32_t submission, const AnsiString& displayName,
                                  const AnsiString& contentKind, const AnsiString& base64, const AnsiString& documentType,
                                  AnsiString& error);
// The submission's state key.
AnsiString Podani_View_Stav(TPodatelna& podatelna, std::uint32_t submission, AnsiString& error);
// The part of the submission to be signed: the bytes as decimal numbers separated by commas.
AnsiString Podani_Edit_Odeslano(TPodatelna& podatelna, std::uint32_t submission, AnsiString& error);
std::vector<TFilterPodani> Podani_Filter_Podatelna(TPodatelna& podatelna, std::uint32_t submission, AnsiString& error);
void Podani_Edit_Podepsano(TPodatelna& podatelna, std::uint32_t submission, const AnsiString& signature,
                           AnsiString& error);

// The bytes that a ToSignPart lists: each element read as a decimal integer (blanks and a sign
// before it allowed, no digits counting 0), its low 8 bits the byte.
std::string ToSignPartBytes(const AnsiString& toSignPart);
// Signs the ToSignPart's bytes detached with the appraiser's certificate, the user seeing them
// beside the certificates; the signature in Base64. False with an empty signature when the part
// is empty, larger than 1 MiB, or nothing was signed.
bool SignToSignPart(TPodatelna& podatelna, const AnsiString& toSignPart, AnsiString& signature);
// Sends the embedded file as an attachment ("Priloha") of the submission; a file without
// content is skipped. A failure is shown to the user ("iPodatelna") and gives false.
bool SendAttachment(TPodatelna& podatelna, TKXFile& file, std::uint32_t submission);
