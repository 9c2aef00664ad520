#pragma once

class TBankProgress;
class TBankServices;
class TKXDataObject;
class TKXReview;

// The start every e-mailed protocol takes: the report's data of the appraisal made and the
// protocol's attachments marked by kind. False, with the user told, when the appraisal is not
// saved: the protocol's files go into its folder.
bool StartProtocolDelivery(TBankServices& services, TBankProgress& progress, TKXReview& appraisal,
                           TKXDataObject& protocol);
