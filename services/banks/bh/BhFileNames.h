#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// The names of the files of the BH bank's packages, as
// "BH2-Trebic-Jihlava-Dvorak-2021_15_B-byt.pos": district, municipality, the client's surname,
// the contract number and the short code of the property type, accents made plain letters.
// Each text from the appraisal is made a bare name first, so no part can leave the folder.

// Every "/" and "-" of the text made "_".
void SanitizeContractNumber(AnsiString& text);
// The title page's contract number as the package's names and subjects carry it: made safe,
// "X" when there is none.
AnsiString BhContractText(TKXDataObject& root);

// "RD", "byt", "nebyt", "poz", "BD" or "ost" for the title page's property type.
AnsiString BhPropertyTypeCode(std::uint16_t propertyType);

// The extension is given with its point (".pos"); with inFolder and a saved appraisal the
// name stands in the appraisal's folder.
AnsiString BhAppraisalFileName(TKXReview& appraisal, const AnsiString& extension, bool inFolder);
// A protocol's file: "-AKT-" and the protocol number after the property type's code.
AnsiString BhProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder);
