#include "AttachmentFrameServices.h"

#include "program/AppraisalWindowHooks.h"
#include "services/cadastre/forms/FBrowserInterface.h"
#include "services/maps/forms/ProgramMapServices.h"
#include "services/market/forms/DpnCardPages.h"
#include "services/market/valuo/forms/ValuoLayoutFrame.h"
#include "report/attachments/AttachmentPages.h"
#include "report/forms/attachments/AttachmentPageFrames.h"
#include "report/forms/attachments/AttachmentServices.h"
#include "report/forms/attachments/DocumentPrinting.h"
#include "report/forms/attachments/Prilohy.h"
#include "report/forms/photos/FotoLayoutFrames.h"
#include "program/startup/ServiceBlocks.h"

#include <QApplication>

namespace {

// The cadastre browser copies cadastral maps into the attachment after the services' blocking
// let it. The map form is "Mapa oblasti"; a Valuo offer's page shows the offer's
// card and a page of the comparables database its card of a building or a parcel.
class TProgramAttachmentServices : public TAttachmentServices {
 public:
  bool MayUseCadastre() override { return Blokace().MayUseService(TBlokace::KN); }
  bool MayUseMaps() override { return Blokace().MayUseService(TBlokace::MAPY); }
  bool OpenCadastralMapCopy(std::uint32_t area, TKXDataObject* deeds, const TCadastralMapReceiver& receiver) override {
    TFBrowserInterface* form = OpenCadastreBrowser(TFBrowserInterface::ModeCadastralMap, area, deeds);
    form->PictureCallback = [receiver](const AnsiString& caption, const AnsiString& secondCaption,
                                       TMemoryStream* picture, TMemoryStream*) {
      receiver(caption, secondCaption, picture);
    };
    ShowCadastreBrowserModal(form);
    return true;
  }
  bool OpenAreaMaps(TKXDataObject& request, TKXDataObject* deeds, const TAreaMapReceiver& receiver) override {
    OpenAreaMapForm(request, deeds, receiver, QApplication::activeWindow());
    return true;
  }
  QWidget* MakeComparableCard(std::uint8_t kind, bool land, QWidget* owner) override {
    if (kind == attachmentkind::kValuo) return CreateValuoLayoutFrame(owner);
    return kind == attachmentkind::kDpn ? MakeDpnCardFrame(land, owner) : nullptr;
  }
};

TProgramAttachmentServices programAttachmentServices;

}  // namespace

void InstallAttachmentFrameServices() {
  SetAppraisalPageFrame(AppraisalPageFrame::Attachments, CreateAttachmentListFrame);
  InstallAttachmentServices(&programAttachmentServices);
  // A spreadsheet attachment prints as a Word attachment does.
  InstallSpreadsheetPrinting();
  // The photo pages of an attachment are laid out as the photo page layouts lay them.
  SetPhotoPageMaker([](std::uint8_t kind, QWidget* owner) -> QWidget* { return CreateFotoLayoutFrame(kind, owner); });
}
