#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <openssl/x509.h>

// A distinguished name as the X.500 text the bank settings hold (code page 1250): the RDNs in
// their encoded order joined by ", ", the values of a multi-valued RDN joined by " + ", each
// as KEY=value with the keys CN, L, O, OU, C, S, STREET, E, T, G, I, SN, DC, SERIALNUMBER and
// "OID." with the dotted number for any other attribute. A value is quoted when it
// has leading or trailing blanks or holds one of , + = " \n < > # ;, its inner quotes doubled.
AnsiString CertificateNameText(const X509_NAME* name);

// The simple display name: the first common name, else organisational unit, organisation or
// e-mail address, else the first value of the name.
AnsiString CertificateSimpleName(const X509_NAME* name);
