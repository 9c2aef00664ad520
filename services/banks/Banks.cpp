/*
 * Fills the registry with the program's banks, one call for each. Each accessor returns a
 * reference to its bank's TBank, and RegisterServiceBank appends that bank's description, so the
 * sequence of calls becomes the order in which later lookups scan.
 */
#include "services/banks/Banks.h"

#include "services/banks/Bank.h"
#include "services/banks/air/AirBankBank.h"
#include "services/banks/artesa/ArtesaBank.h"
#include "services/banks/bh/BhBank.h"
#include "services/banks/ckom/CkomBank.h"
#include "services/banks/cmss/CmssBank.h"
#include "services/banks/cred/CredBank.h"
#include "services/banks/csob/CsobBank.h"
#include "services/banks/equa/EquaBank.h"
#include "services/banks/ge/GeBank.h"
#include "services/banks/hs/HsBank.h"
#include "services/banks/investown/InvestownBank.h"
#include "services/banks/lb/LbBank.h"
#include "services/banks/oberbank/OberbankBank.h"
#include "services/banks/partners/PartnersBank.h"
#include "services/banks/placeholder/PlaceholderBank.h"
#include "services/banks/rb/RbBank.h"
#include "services/banks/testmode/TestModeBank.h"
#include "services/banks/userdefined/UserDefinedBank.h"
#include "services/banks/zevid/ZEvidBank.h"

// The order of registration is the order of the methodology lists.
void RegisterBanks() {
  // Moving a line changes more than a list: StartingMethodology takes the first bank that names a
  // start, a group row is taken from the first bank of the group, and RegisterBankDataClasses
  // sorts stably, so banks of equal classesRank keep this order.
  RegisterServiceBank(HsBank());
  RegisterServiceBank(CsobBank());
  RegisterServiceBank(CmssBank());
  RegisterServiceBank(RbBank());
  RegisterServiceBank(BhBank());
  RegisterServiceBank(LbBank());
  RegisterServiceBank(ZEvidBank());
  RegisterServiceBank(GeBank());
  RegisterServiceBank(EquaBank());
  RegisterServiceBank(PartnersBank());
  RegisterServiceBank(OberbankBank());
  RegisterServiceBank(AirBankBank());
  RegisterServiceBank(CkomBank());
  RegisterServiceBank(UserDefinedBank());
  RegisterServiceBank(CredBank());
  RegisterServiceBank(InvestownBank());
  RegisterServiceBank(ArtesaBank());
  RegisterServiceBank(PlaceholderBank());
  RegisterServiceBank(TestModeBank());
}
