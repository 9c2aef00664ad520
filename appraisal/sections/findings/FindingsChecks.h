#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDateTime;

// The checks of values typed into the findings section. Each returns true when the value is
// accepted; on refusal it puts its Czech message into message and returns false.

// "Datum dokonceni": checked only where the group's bank takes an approximate completion year,
// which must be a plain year from 1800 on; empty is accepted.
bool CheckCompletionYear(const char* text, std::uint32_t group, TKXString& message);

// "Energeticky prukaz ze dne": empty, or a date not after today and, unless the group's bank
// accepts old certificates, not more than 3652 days before it.
bool CheckCertificateDate(const char* text, std::uint32_t group, const TKXDateTime& today, TKXString& message);

// The group 1 energy panel, by the certificate's category 1 to 7 ("Energeticky prukaz" read as
// a signed byte; another category has no class limit). Every failing check replaces the
// message, so the last one is shown.
bool CheckGroup1Consumption(double value, std::int8_t category, TKXString& message);
bool CheckGroup1PrimaryEnergy(double value, std::int8_t category, TKXString& message);
bool CheckGroup1ReferenceArea(double value, TKXString& message);

// The group 2 energy panel.
bool CheckGroup2Consumption(double value, TKXString& message);
bool CheckGroup2ReferenceArea(double value, TKXString& message);
// "Evidencni cislo prukazu PENB": digits with at most one inner "." and no leading "0"; the
// first failing rule gives the message.
bool CheckEvidenceNumber(const char* text, TKXString& message);
