/*
 * Gives verification tests an identification with one deed, a module bound to the test service and
 * a window that records its calls. A test sets the registry's replies, adds parcels or buildings
 * under the deed, calls the services, then compares objects, message and posted requests. SetUp
 * swaps the module in, and TearDown puts the previous one back before the base fixture is torn
 * down.
 */
#pragma once

#include "services/cadastre/KatastrServices.h"
#include "core/data/KXDataClassObject.h"
#include "tests/services/cadastre/WsdpFixture.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <memory>
#include <string>
#include <vector>

// The verifiers over a module talking to the test service, with the verification window
// recording what it is asked.
class KatastrVerificationTest : public WsdpFixture {
 protected:
  void SetUp() override {
    WsdpFixture::SetUp();
    // A skip in the base returns only from the base, so it is checked again before module_ is
    // moved away.
    if (IsSkipped()) return;
    previousModule_ = InstallKatastrModule(std::move(module_));
    deed = &lvtest::AddLv(identification, "45", 600016);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when previousModule_ is still null.
    if (server_->Running()) InstallKatastrModule(std::move(previousModule_));
    WsdpFixture::TearDown();
  }

  void AnswerParcels(const std::vector<std::string>& items) {
    server_->Answer("NajdiParceluRequest", wsdpreply::Search("NajdiParceluResponse", "ParcelaList", items));
  }
  void AnswerBuildings(const std::vector<std::string>& items) {
    server_->Answer("NajdiStavbuRequest", wsdpreply::Search("NajdiStavbuResponse", "StavbaList", items));
  }
  TKXDataObject& Parcel(lvtest::Fields fields) { return lvtest::Add(*deed, "Pozemky", fields); }
  TKXDataObject& Building(lvtest::Fields fields) { return lvtest::Add(*deed, "Stavby", fields); }
  // The posted values of one search parameter, in request order.
  static std::vector<std::string> Posted(const std::string& parameter) {
    std::vector<std::string> values;
    const std::string open = "<m:" + parameter + ">";
    for (const std::string& body : server_->Posted()) {
      const std::size_t at = body.find(open);
      // A request without the parameter adds no entry, so positions here need not match positions
      // among the requests.
      if (at == std::string::npos) continue;
      const std::size_t from = at + open.size();
      values.push_back(body.substr(from, body.find('<', from) - from));
    }
    return values;
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataObject* deed = nullptr;
  TKatastrServices services;
  cadastretest::FakeWindow window;
  AnsiString message;

 private:
  std::unique_ptr<TFKatastr> previousModule_;
};
