#pragma once

class TKXDataObject;

// The init callbacks of the option classes: what a first start, a missing options file and
// the reset commands give each group.
namespace optiongroups {

void InitAdresar(TKXDataObject* object);
void InitUser(TKXDataObject* object);
void InitProgram(TKXDataObject* object);
void InitPage(TKXDataObject* object);
void InitPrint(TKXDataObject* object);
void InitCount(TKXDataObject* object);
void InitColor(TKXDataObject* object);
void InitBankaOption(TKXDataObject* object);
void InitBankyOption(TKXDataObject* object);
void InitZdFiltrOptions(TKXDataObject* object);
void InitZdOptions(TKXDataObject* object);
void InitKomunikace(TKXDataObject* object);
void InitDpnOptions(TKXDataObject* object);
void InitBrowser(TKXDataObject* object);
void InitUserMet(TKXDataObject* object);
void InitOptions(TKXDataObject* object);

// The default page margins in centimetres: left, right, top, bottom.
struct PageMargin {
  const char* item;
  double centimetres;
};
inline constexpr PageMargin kPageMargins[] = {
    {"Stranka LO", 2.0},
    {"Stranka PO", 2.0},
    {"Stranka HO", 2.5},
    {"Stranka DO", 2.5},
};

}  // namespace optiongroups
