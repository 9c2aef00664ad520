#pragma once

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/AnsiString.h"

#include <span>
#include <vector>

// The addresses of the outside services that belong to the deployment rather than to the
// program: the banks' mailboxes, their filing services' hosts and namespaces, the partner
// pages, the parcel, flood-map and update services. They are read at run time from "sluzby.ini"
// (group "[Sluzby]", one key a service): first the installation's file among the shipped data,
// then the user's own in their settings folder, key by key over it. The files hold addresses
// only; passwords and keys stay in the keyring.
// The services the program itself knows. A bank's mailboxes are the bank's own (its description
// names each by its key, TBankMailbox) and are all BankMailbox here, found by their keys.
enum class TServiceId {
  BankMailbox,
  GePartnerPage,
  CsobProxy,
  HbPodatelnaHost,
  HbPodatelnaNamespace,
  CmssEPodatelnaHost,
  CmssNamespaceHost,
  ParcelService,
  FloodMapService,
  CostIndicatorHost,
  UpdateHost,
};

// What form a value must have before it is used: a mailbox ("box@domain", "mailto:" in front
// accepted and dropped), an "https://" address, a host name (with a port), or a namespace
// URI (a name that is never fetched, so any scheme).
enum class TServiceKind { Mailbox, Https, Host, Namespace };

struct TServiceEntry {
  TServiceId id;
  const char* key;
  // The option's name as the options page and the messages show it (code page 1250).
  const char* caption;
  TServiceKind kind;
  const char* defaultValue;
};

// Every service in the order of the options page: the registered banks' mailboxes in the order
// of their ranks, then the services the program knows.
std::vector<TServiceEntry> ServiceEntries();
TServiceEntry ServiceEntryOf(TServiceId id);
// The service of the key; a key that no registered bank lists is read as a mailbox captioned by
// its key, so that a bank's mailbox is read the same whoever registered it.
TServiceEntry ServiceEntryOf(const char* key);

// The value in its kind's form, trimmed, or the empty text when it does not have that form
// (an address with a user name or a password in it among them).
AnsiString CheckedServiceValue(TServiceKind kind, const AnsiString& value);

// The installation's and the user's file.
struct TServiceFiles {
  AnsiString installation;
  AnsiString user;
};
// "sluzby.ini" among the shipped data and in the user's settings folder ("Taxaro" in
// $XDG_CONFIG_HOME, else ~/.config).
TServiceFiles DefaultServiceFiles();
// The files read from now on (a trial's or a test's); empty names: the default ones. Returns
// the files it replaces.
TServiceFiles SetServiceFiles(TServiceFiles files);
TServiceFiles CurrentServiceFiles();

// The values of every service, in the order of ServiceEntries: the defaults, over them the
// checked values of the installation's file and, unless only the installation counts, of the
// user's file. A file that the group or others may write is refused as a whole (and logged):
// anyone could otherwise send the appraisals elsewhere. A value of the wrong form is logged
// and left out, so that the one beneath it stands.
std::vector<AnsiString> LoadServiceValues(const TServiceFiles& files, bool installationOnly = false);

// The current value of a service from the current files; empty when it is not set.
AnsiString ServiceAddress(TServiceId id);
AnsiString ServiceAddress(const char* key);

// The Czech text that a missing value gives, naming the option to fill.
AnsiString ServiceNotSetMessage(TServiceId id);
AnsiString ServiceNotSetMessage(const char* key);

// Raised by RequiredServiceAddress with ServiceNotSetMessage.
class EServiceNotSet : public Exception {
 public:
  using Exception::Exception;
};
// The current value; raises EServiceNotSet when it is not set.
AnsiString RequiredServiceAddress(TServiceId id);
AnsiString RequiredServiceAddress(const char* key);

// The options page's save: the values in the order of ServiceEntries, each checked; the user's
// file then holds those that differ from the installation's values, written durably and
// readable by its owner only. Returns the caption of the first value of a wrong form without
// writing anything, else the empty text; raises what the save raises.
AnsiString SaveUserServiceValues(const std::vector<AnsiString>& values);
