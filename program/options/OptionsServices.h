#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <optional>

class QWidget;
struct BookCodeItem;
struct SelItem;

// What the option pages ask of the rest of the program. The program installs the services;
// the pages use what is installed when they ask, so tests answer in their place.

// A certificate the user chose for signing: its subject and its SHA-1 thumbprint in hex.
struct PickedCertificate {
  AnsiString subject;
  AnsiString thumbprint;
};

struct OptionsServices {
  // The folder the user confirmed, starting at the given one; nothing when cancelled.
  std::function<std::optional<AnsiString>(QWidget* parent, const AnsiString& start)> chooseFolder;
  // The signing certificate chosen; an empty subject when cancelled or no store is open.
  std::function<PickedCertificate(QWidget* parent)> pickCertificate;
  // The code list of the mortgage bank's technicians (ended by a row with a null code) and
  // the list of external appraisers (value: the appraiser's number); null when none.
  std::function<const BookCodeItem*()> bankTechnicians;
  std::function<const SelItem*()> externalAppraisers;
  // The template profiles of the main window's report engine (value: the profile's id).
  std::function<const SelItem*()> reportProfiles;
};

// Returns the services it replaces. Without an installed chooser the desktop's folder dialog
// answers; without the rest, nothing is chosen and the lists are empty.
OptionsServices SetOptionsServices(OptionsServices services);
const OptionsServices& GetOptionsServices();

std::optional<AnsiString> ChooseOptionsFolder(QWidget* parent, const AnsiString& start);
PickedCertificate PickSigningCertificate(QWidget* parent);
const BookCodeItem* BankTechnicians();
const SelItem* ExternalAppraisers();
const SelItem* ReportProfiles();
