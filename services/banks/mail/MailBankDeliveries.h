#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// The deliveries by e-mail of Oberbank (methodology group 102), Partners banka (101), Air Bank
// (104), Equa bank (100) and the user-defined methodology (9001), through the installed bank
// services. Each tells the user its outcome itself.

// The appraisal: its report as PDF and (for the banks) the common appraisal XML in the bank's
// version, Partners banka's simplified report too, and copies of the appraisal's documents of
// the kinds 20 to 23 in the delivery's private folder, mailed together to the bank's appraisal
// mailbox (the user methodology's address of its options page). Nothing is mailed unless
// every file of the bank was written. Air Bank and Equa bank empty the appraisal identifier
// once this mail went out through the program's own SMTP client, so that the next report
// builds a new one.
void SendObAppraisal(TKXReview& appraisal);
void SendPartnersAppraisal(TKXReview& appraisal);
void SendAirAppraisal(TKXReview& appraisal);
void SendEqAppraisal(TKXReview& appraisal);
void SendUdAppraisal(TKXReview& appraisal);

// An inspection protocol: its document as a PDF beside the saved appraisal, mailed alone,
// after the layout flags of its attachments were set.
void SendObProtocol(TKXReview& appraisal, TKXDataObject& protocol);
void SendPartnersProtocol(TKXReview& appraisal, TKXDataObject& protocol);
void SendAirProtocol(TKXReview& appraisal, TKXDataObject& protocol);
void SendEqProtocol(TKXReview& appraisal, TKXDataObject& protocol);
void SendUdProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The recipients: the banks' mailboxes the build names (empty when none, so that the mail
// route asks the user), Equa bank's by the kind of credit ("Typ uveru" 2 goes to its mailbox
// for non-mortgage credit), and the user methodology's "Metodiky.#0.Email".
AnsiString ObAppraisalMailbox();
AnsiString PartnersAppraisalMailbox();
AnsiString AirAppraisalMailbox();
AnsiString UdMailbox();

// Equa bank's mailboxes: an appraisal goes to the appraisal mailbox, a protocol to the protocol
// mailbox, either of them for non-mortgage credit to that credit's mailbox.
enum class TEqMailbox : std::uint8_t { Appraisal, NonMortgage, Protocol };
TEqMailbox EqAppraisalMailboxOf(TKXDataObject& root);
TEqMailbox EqProtocolMailboxOf(TKXDataObject& root);
AnsiString EqMailboxAddress(TEqMailbox mailbox);

// The appraisal's subject of Oberbank, Partners banka and the user methodology: the property
// type's name in its choice list, ", " and the orderer (the company, else the first name and
// surname).
AnsiString MailBankAppraisalSubject(TKXDataObject& root);

// The private folders in which each bank's deliveries hand their copies to the mail route.
inline constexpr const char* kObDeliveryFolder = "ob-delivery";
inline constexpr const char* kPartnersDeliveryFolder = "partners-delivery";
inline constexpr const char* kAirDeliveryFolder = "air-delivery";
inline constexpr const char* kEqDeliveryFolder = "eq-delivery";
inline constexpr const char* kUdDeliveryFolder = "ud-delivery";
