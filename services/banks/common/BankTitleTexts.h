#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;

// What the banks' title pages share beyond their rows of valued objects.

// The form of use of the findings' "Druh vyuziti" flags: the text of the lowest of the six
// flags set ("bydlení", "pronájem", ...); null when none of them is set.
const char* UseFormText(std::uint8_t flags);

// The pages of the attachments ("Podklady.Podklady" ticked "Příloha"), summed; an attachment
// whose page count was never filled adds nothing.
std::uint32_t AttachedPageCount(TKXDataObject& root);

// "Zhotovitel" with its contacts, its name and address lines and "Mesto6pad", from the
// appraiser in force for the appraisal (the secondary user when the title page picks it);
// the name as a person's ("Titul Jmeno Prijmeni") or a client's line.
void FillBankContractor(TKXDataObject& root, TKXDataObject& record, bool personName);
// The same from the appraiser's record given (a user record: "Znalec", "IC", "DIC" ...).
void FillBankContractorFrom(TKXDataObject& appraiser, TKXDataObject& record, bool personName);

// "Cislo odhadu txt": the bare appraisal number for the kinds 2 and 3; otherwise the bank's
// personal number (the bank settings' item, such as "RB.Osobni cislo"), "/", the number, "/"
// and the year, the last four characters of "Datum vyhotoveni"; empty when one of the three
// is (CheckBankPersonalNumber names the missing personal number).
AnsiString BankAppraisalNumberText(TKXDataObject& root, const char* personalNumberItem);

// The last four characters of the text; the whole text when it is shorter.
AnsiString LastFourCharacters(const AnsiString& text);

// "IsRD", "IsChata", "IsGaraz", "IsByt" and "IsNebyt" of the property group.
void FillPropertyKindFlags(std::uint32_t propertyGroup, TKXDataObject& record);

// "Objednatel jmeno" and "Objednatel adresa" of the title page's orderer.
void FillBankOrderer(TKXDataObject& root, TKXDataObject& record);

// The owner lines, "LVAll", "Cast obce txt" and "TXA version" every bank's page starts with.
void FillBankDeedTexts(TKXDataObject& root, TKXDataObject* buildingData, TKXDataObject& record);

// "Forma uzivani txt" and "Forma uzivani BS txt" of the findings; "Prodejnost txt" of the
// recapitulation; "Pocet obyvatel" and "Demograficky vyvoj txt" of the property's place, empty
// while no place was chosen or nobody knows its population.
void FillBankUseTexts(TKXDataObject& root, TKXDataObject& record);
void FillBankLocationTexts(TKXDataObject& root, TKXDataObject& record);
