/*
 * Offers the cadastre readings as C functions, together with the calls that release what they
 * return. Except for the map, a reading call clears its record pointers, navigates, and puts the
 * caller's pointers into TKnParkedTargets. FinishKnExport then hands these to the browser, where
 * the automatic reader or the manual mode works with them. The map call fetches its picture
 * directly and copies it out.
 */
#include "webdesk/ExportGuard.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastralMap.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreNavigation.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/cadastre/KnRecords.h"
#include "webdesk/cadastre/ParcelReaders.h"
#include "webdesk/cadastre/TitleDeedReader.h"

extern "C" {
// These lines declare the functions from their types in webdesk_abi, with C linkage. A definition
// below whose parameters differ would not compile, which keeps the two in step.
webdesk_abi::GetPozemkyKN GetPozemkyKN;
webdesk_abi::FreePozemkyKN FreePozemkyKN;
webdesk_abi::GetPozemekKN GetPozemekKN;
webdesk_abi::FreePozemekKN FreePozemekKN;
webdesk_abi::GetVlastniciKN GetVlastniciKN;
webdesk_abi::FreeVlastniciKN FreeVlastniciKN;
webdesk_abi::ResolveLV ResolveLV;
webdesk_abi::FreeLV FreeLV;
webdesk_abi::GetMapaKN GetMapaKN;
webdesk_abi::FreeMapaKN FreeMapaKN;
}

namespace {

// What an export does once it has navigated: parks its targets, runs its reader on the page
// reached, and hands a failed run to the user. 0 read (automatically or by hand), else 1.
std::int32_t FinishKnExport(std::int32_t navigation, const TKnParkedTargets& targets,
                            std::int32_t (*reader)(TCadastreBrowser&), const char* logLine = nullptr) {
  TCadastreBrowser* browser = CadastreBrowser();
  if (!browser) return 1;
  // Parked before the reader runs, because the reader receives only the browser and has no other
  // way to the caller's pointers.
  browser->ParkedTargets() = targets;
  // The flag is true only when navigation failed. Navigation -20 leads to RunManualMode(true);
  // navigation 0 with a failed reader leads to RunManualMode(false). The navigation code itself is
  // not returned: the caller sees 0 or 1.
  bool tellUser = true;
  if (navigation == 0) {
    if (logLine) browser->Log(QString::fromUtf8(logLine));
    const std::int32_t read = reader(*browser);
    // The form is hidden on both paths before manual mode can start.
    browser->HideForm();
    if (read == 0) return 0;
    tellUser = false;
  } else {
    browser->HideForm();
  }
  return browser->RunManualMode(tellUser) ? 0 : 1;
}

}  // namespace

std::int32_t GetPozemkyKN(TPozemekItem*** out, std::int32_t kuCode, std::int32_t lvNumber, const char* parcelFilter,
                          std::int32_t loginType, const char* user, const char* password) {
  return GuardExport(1, [&] {
    // A missing output ends the call before any page is loaded.
    if (!out) return 1;
    *out = nullptr;
    const std::int32_t navigation = KnNavigateLV(kuCode, lvNumber, loginType, user, password);
    TKnParkedTargets targets;
    targets.ParcelsTarget = out;
    targets.ParcelFilter = parcelFilter;
    return FinishKnExport(navigation, targets, KnReadParcels);
  });
}

std::int32_t FreePozemkyKN(TPozemekItem** list) {
  return GuardExport(0, [&] {
    ReleaseKnParcels(list);
    return 0;
  });
}

std::int32_t GetPozemekKN(TPozemekItem** parcel, TVlastnikItem*** owners, std::int32_t kuCode, const char* parcelNumber,
                          const char* subdivision, std::int32_t loginType, const char* user, const char* password) {
  return GuardExport(1, [&] {
    // Both outputs are required, and both are null before navigation, so an early failure leaves
    // no stale pointer with the caller.
    if (!parcel || !owners) return 1;
    *parcel = nullptr;
    *owners = nullptr;
    const std::int32_t navigation = KnNavigateParcel(kuCode, parcelNumber, subdivision, loginType, user, password);
    TKnParkedTargets targets;
    targets.ParcelTarget = parcel;
    targets.OwnersTarget = owners;
    return FinishKnExport(navigation, targets, KnReadParcelWithOwners);
  });
}

// Parcel and owners are separate allocations, so either may be null while the other is released.
std::int32_t FreePozemekKN(TPozemekItem* parcel, TVlastnikItem** owners) {
  return GuardExport(0, [&] {
    ReleaseKnOwners(owners);
    ReleaseKnParcel(parcel);
    return 0;
  });
}

std::int32_t GetVlastniciKN(TVlastnikItem*** out, std::int32_t kuCode, std::int32_t lvNumber, bool* otherRight,
                            std::int32_t loginType, const char* user, const char* password) {
  return GuardExport(1, [&] {
    if (!out) return 1;
    *out = nullptr;
    const std::int32_t navigation = KnNavigateLV(kuCode, lvNumber, loginType, user, password);
    TKnParkedTargets targets;
    targets.OwnersTarget = out;
    targets.OwnersFlagTarget = otherRight;
    // The log line is written only when navigation returned 0.
    return FinishKnExport(navigation, targets, KnNavigateOwners, "NavigaceLV - OK");
  });
}

std::int32_t FreeVlastniciKN(TVlastnikItem** list) {
  return GuardExport(0, [&] {
    ReleaseKnOwners(list);
    return 0;
  });
}

std::int32_t ResolveLV(TLVItemResult** out, std::int32_t kuCode, std::int32_t lvNumber, bool readDetails,
                       std::int32_t loginType, const char* user, const char* password) {
  return GuardExport(1, [&] {
    if (!out) return 1;
    *out = nullptr;
    // A zero area code or deed number counts as success with nothing to read: the result is 0 and
    // the output stays null, so callers must test the pointer as well.
    if (kuCode == 0 || lvNumber == 0) return 0;
    // The browser is made here, ahead of the navigation, so that the panel can show the two
    // numbers and the loading texts while the pages are still being worked through.
    TCadastreBrowser* browser = MakeCadastreBrowser();
    if (!browser) return 1;
    browser->ShowTitleDeedPanel();
    browser->SetDeedLabel(TKnDeedLabel::Area, QString::number(kuCode));
    browser->SetDeedLabel(TKnDeedLabel::TitleDeed, QString::number(lvNumber));
    for (const TKnDeedLabel label : {TKnDeedLabel::Owners, TKnDeedLabel::Parcels, TKnDeedLabel::Buildings,
                                     TKnDeedLabel::Units, TKnDeedLabel::Rights})
      browser->SetDeedLabel(label, QStringLiteral("načítá se ..."));
    *out = static_cast<TLVItemResult*>(WebDeskAllocate(sizeof(TLVItemResult)));
    // The record is allocated before this point, so the parked target leads to an existing record;
    // the other readings park pointers that are still null.
    const std::int32_t navigation = KnNavigateLV(kuCode, lvNumber, loginType, user, password);
    TKnParkedTargets targets;
    targets.TitleDeedTarget = out;
    targets.ReadDetails = readDetails;
    return FinishKnExport(navigation, targets, ResolveLVWorker);
  });
}

// Null gives 1 here, while the other release calls answer 0 for it. The lists go first, because
// their pointers are stored in the record.
std::int32_t FreeLV(TLVItemResult* result) {
  return GuardExport(0, [&] {
    if (!result) return 1;
    ReleaseKnDeedLists(*result);
    WebDeskRelease(result);
    return 0;
  });
}

// The last three parameters are unnamed because the body does not use them.
std::int32_t GetMapaKN(void** data, std::int32_t* size, char** fileName, const char* titleDeed, const char* parcel,
                       bool extraLayer, bool titleDeedMap, std::int32_t, const char*, const char*) {
  return GuardExport(-1, [&] {
    TCadastreBrowser& browser = PrepareCadastreRun();
    // Only the chosen text matters: with titleDeedMap true and a null titleDeed the answer is 10,
    // even if parcel is given.
    const char* identifier = titleDeedMap ? titleDeed : parcel;
    if (!identifier) return 10;
    AnsiString picture;
    QString path;
    const std::int32_t shown = ShowKnMap(browser, TextOfCaller(identifier), extraLayer, titleDeedMap, picture, path);
    if (shown != 0) return shown;
    // Tested only after the map was shown, so a call without outputs still shows it and then
    // answers -1.
    if (!data || !size || !fileName) return -1;
    *data = WebDeskCopyBytes(picture.data(), picture.size());
    *size = std::int32_t(picture.size());
    *fileName = WebDeskCopyText(path);
    return 0;
  });
}

std::int32_t FreeMapaKN(void* data, char* fileName) {
  return GuardExport(0, [&] {
    WebDeskRelease(data);
    WebDeskRelease(fileName);
    return 0;
  });
}
