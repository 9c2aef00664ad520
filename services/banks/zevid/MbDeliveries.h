#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// The zEvid deliveries (methodology group 6): a ZIP package beside the appraisal, protected by
// the bank's package password, holding N.pos (the appraisal's saved file; unsaved changes are
// saved first when the user agrees, and nothing is sent otherwise),
// N.xml ("2.0.21"), N.xml.p7s, N.pdf and N.pdf.p7s, signed with the certificate the bank
// setting "zEvid.Nazev certifikatu" names (valid now; with the setting empty, the only valid
// certificate of the store, or the one the user chooses among several), and mailed to the bank's appraisal
// mailbox; a protocol's package holds its PDF and the PDF's signature. Each tells the user its
// failures itself; a run that fails leaves no package behind.
void SendMbAppraisal(TKXReview& appraisal);
void SendMbProtocol(TKXReview& appraisal, TKXDataObject& protocol);
// The unsigned delivery: N.pdf and N.xml ("2.0.19") beside the saved appraisal, mailed to the
// bank's appraisal mailbox; each failure is told to the user.
void SendMbAppraisalUnsigned(TKXReview& appraisal);

// The appraisal mailbox the build names; empty when none.
AnsiString MbAppraisalMailbox();

// The password the bank opens its packages with: the keyring's entry under
// MbPackagePasswordKey, else the bank's published one.
AnsiString MbPackagePassword();
const char* MbPackagePasswordKey();
