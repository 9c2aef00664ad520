/*
 * Sends an appraisal or a protocol through the delivery code shared by the unit banks, which takes
 * this bank's file names and mailbox from one constant.
 */
#include "services/banks/artesa/ArtesaDeliveries.h"

#include "services/banks/artesa/ArtesaFileNames.h"
#include "services/banks/artesa/ArtesaMailboxes.h"
#include "services/banks/units/UnitDeliveries.h"
#include "appraisal/document/options/ServiceAddresses.h"

namespace {

// Holds functions instead of texts, so the names are made for the appraisal at hand.
const TUnitMailDelivery kArtesaDelivery{ArtesaAppraisalFileName, ArtesaProtocolFileName, ArtesaAppraisalMailbox,
                                        nullptr};

}  // namespace

AnsiString ArtesaAppraisalMailbox() { return RequiredServiceAddress(kArtesaMailbox.key); }

void SendArtesaAppraisal(TKXReview& appraisal) { SendUnitAppraisal(kArtesaDelivery, appraisal); }
void SendArtesaProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendUnitProtocol(kArtesaDelivery, appraisal, protocol);
}
