#pragma once

#include <cstdint>

class TKXString;
struct BookCodeItem;
struct SelItem;

// How the title page lays itself out for a bank methodology: its logo, the bank's own group of
// fields with its branch list, the client group, the "Banka" preset button, the document types offered and the main
// window's commands. Each bank describes it for its methodologies (BankRegistry.h).

// The bank's own group of fields below the ordering client, named by what it asks; at most one
// shows.
enum class TitleBankFields : std::uint8_t {
  None,
  // A contact person and the credit's purpose out of seven.
  ContactAndPurpose,
  // What filing with the bank needs: INEX, the order's identifier, the branch, a mailbox for the
  // copy, the agent and what the appraisal uses (see TitleLayoutRow::filingDetails).
  MortgageFiling,
  // The credit's purpose out of six and the value's category.
  PurposeAndValueCategory,
  // The credit's purposes, ticked one by one.
  PurposeBits,
  // The number of the credit contract or application and the purposes ticked.
  ContractAndPurposeBits,
  // A branch out of the bank's list (TitleLayoutRow::branchItems).
  BranchChoice,
  // The branch typed and who orders the appraisal.
  BranchAndOrderingParty,
  // The pre-application's number.
  PreapplicationNumber,
  // The banker's contact, the purpose out of six, the branch and the client's number.
  BankerContact,
  // The purposes ticked and whether the credit is a mortgage.
  PurposeBitsAndCreditKind,
  // The mortgage specialist and the purposes ticked.
  SpecialistAndPurposeBits,
  // The credit's purpose typed.
  TypedPurpose,
  Count
};

enum class TitleDocumentTypes : std::uint8_t {
  FirstPairMoved,  // 0/1; a stored 2 or 3 becomes 0
  FirstPairKept,   // 0/1; a stored value stays
  SecondPair,      // 2/3; a stored 0 or 1 becomes 3
};

// The main window's "SendReview" command.
enum class TitleSendReview : std::uint8_t {
  ByKind,     // shown unless "Druh odhadu" is 2 or 3
  Always,     // shown whatever "Druh odhadu" is
  Never,      // always hidden
  Unchanged,  // left as it was
};

// What a change of methodology does with "HB Email" (never while loading).
enum class TitleHbEmail : std::uint8_t { Kept, Emptied, BankMailbox };

// The bank's company data that the title page's "Banka" button writes into the ordering client.
// What a bank does not publish stays empty.
struct TitleBankPreset {
  const char* company = "";
  const char* street = "";
  const char* houseNumber = "";
  const char* orientationNumber = "";
  const char* town = "";
  const char* postalCode = "";
  const char* companyNumber = "";
  const char* vatNumber = "";
  // The client's first and last names are emptied; otherwise they become "-".
  bool clientNamesEmptied = false;
  // The client's phone and e-mail are emptied as well.
  bool contactEmptied = false;
};

struct TitleLayoutRow {
  // The logo file in "Graphics/Loga"; null where logoOf decides or the bank ships none.
  const char* logo = nullptr;
  // The logo file of a methodology whose logo changes with "MetodikaDetail" or the date.
  const char* (*logoOf)(std::uint32_t methodologyDetail) = nullptr;
  // The logo is the user's own picture from the options.
  bool logoFromOptions = false;
  TitleBankFields bankFields = TitleBankFields::None;
  // The mortgage filing's group shows its branch, INEX, the order's identifier ("HB ID Workflow")
  // and the usage rows too; without them it asks only for the mailbox and the agent.
  bool filingDetails = false;
  // The branches the group's branch choice offers from a code book ("HB Pobocka"): the loaded
  // book's, null while it is not there; null: the title page's own list.
  const BookCodeItem* (*branchCodes)() = nullptr;
  // The branches the group's branch choice offers as a list ("LB Pobocka"): a new choice array
  // ended by its end row, which the caller frees with delete[]; null: no branch.
  SelItem* (*branchItems)() = nullptr;
  bool clientGroup = false;
  // The client group shows when the title page's "KlientChck", then offered, asks for it.
  bool clientOnRequest = false;
  bool bankButton = false;
  // The row of "MetodikaDetail" is shown.
  bool detailRow = false;
  TitleDocumentTypes documentTypes = TitleDocumentTypes::SecondPair;
  TitleSendReview sendReview = TitleSendReview::ByKind;
  // The main window's "VstupdoXML1" is shown.
  bool xmlInput = false;
  // A stand-alone protocol ("Druh odhadu" 2 or 3) disables the main window's "MObject",
  // "MPreview", "MEdit", "MWord" and "MRTF".
  bool protocolDisablesOutput = false;
  TitleHbEmail hbEmail = TitleHbEmail::Kept;
  // The appraisal window shows the sections of the methods' description and the market analysis.
  bool methodChapters = false;
  // Captions of the ordering client, the HS contact and the client; null keeps the defaults.
  const char* orderingCaption = nullptr;
  const char* contactCaption = nullptr;
  const char* clientCaption = nullptr;
  // The company data of the "Banka" button; null: the button writes nothing.
  const TitleBankPreset* preset = nullptr;
  // The company data when "MetodikaDetail" is 1, where the detail picks another bank.
  const TitleBankPreset* detailPreset = nullptr;
  // The check of the appraisal number ("Odhad č.:"): true accepts the text, false refuses it with
  // the message; null accepts any.
  bool (*appraisalNumberCheck)(const char* text, TKXString& message) = nullptr;
};
