/*
 * Connects the title deed import to the cadastre services. The import calls one static service
 * object, which checks the permissions, passes XML files or bytes to the reader, and runs the
 * order dialog or the cadastre browser. Progress text travels from the reader through a
 * short-lived relay to the caller's function.
 */
#include "TitleDeedImportHookup.h"

#include "services/cadastre/LvXml.h"
#include "services/cadastre/WsdpDataClasses.h"
#include "services/cadastre/forms/FBrowserInterface.h"
#include "services/cadastre/forms/FWSDP.h"
#include "framework/controls/KXDocumentContext.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/forms/TitleDeedImportServices.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/ServiceBlocks.h"

#include <QApplication>
#include <QPointer>

#include <string>

namespace {

// The reader's progress told to the caller's function.
class TLvXmlProgressRelay final : public TLvXmlProgress {
 public:
  explicit TLvXmlProgressRelay(const std::function<void(const AnsiString&)>& relay) : relay_(relay) {}
  void NextStep(const AnsiString& text) override {
    if (relay_) relay_(text);
  }

 private:
  // Held by reference, so the relay must not outlive the caller's function; here it is a local
  // that lasts for one reader call.
  const std::function<void(const AnsiString&)>& relay_;
};

class TProgramTitleDeedImportServices final : public TTitleDeedImportServices {
 public:
  bool MayUseCadastre() override { return Blokace().MayUseService(TBlokace::KN); }
  bool MayUseRemoteAccess() override { return Blokace().MayUseService(TBlokace::WSDP); }
  bool LoadLvXmlFile(TKXDataObject& identification, const AnsiString& fileName, TKXDataObject& lv,
                     AnsiString& message, const std::function<void(const AnsiString&)>& progress) override {
    TLvXmlProgressRelay relay(progress);
    // The leading :: is needed: inside the class the plain name would find this method, not the
    // free function.
    return ::LoadLvXmlFile(identification, fileName, lv, message, &relay);
  }
  bool ParseLvXml(TKXDataObject& identification, const AnsiString& bytes, TKXDataObject& lv, AnsiString& message,
                  const std::function<void(const AnsiString&)>& progress) override {
    TLvXmlProgressRelay relay(progress);
    return ::ParseLvXml(identification, std::string(bytes), lv, message, &relay);
  }
  bool OrderLvExtract(std::uint32_t areaCode, TMemoryStream& xml, TMemoryStream& pdf) override {
    // The data class is registered before a record of it is created.
    RegisterWsdpDataClasses();
    TKXDataClassObject data(&DC_WSDP_FORM_DATA);
    data.SetDword("KU code", areaCode);
    // The record is handed over before the form is created, and stays a local here, so it must
    // outlive the form.
    SetNextFormData(&data, nullptr);
    // QPointer turns null if the form is destroyed while it is shown, and the delete below then
    // does nothing.
    QPointer<TFWSDP> form = new TFWSDP();
    form->SetOutputStreams(&xml, &pdf);
    const bool filled = form->ShowModal() == 1;
    // The dialog goes before its record does.
    delete form.data();
    return filled;
  }
  int ImportFromCadastreViewer(std::uint32_t areaCode, TKXDataObject& identification) override {
    TFBrowserInterface* form = OpenCadastreBrowser(TFBrowserInterface::ModeTitleDeed, areaCode, &identification);
    // The command comes from the identification page of the appraisal that holds the focus.
    if (TKXReview* appraisal = FindDocumentContext(QApplication::focusWidget())) form->Lexicon = &appraisal->Lexikon();
    return ShowCadastreBrowserModal(form);
  }
};

// Has static lifetime because its address is handed out for later calls.
TProgramTitleDeedImportServices programTitleDeedImportServices;

}  // namespace

void InstallProgramTitleDeedImports() { InstallTitleDeedImportServices(&programTitleDeedImportServices); }
