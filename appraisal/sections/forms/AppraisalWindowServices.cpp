/*
 * Keeps one process-wide pointer to the installed services and hands out a do-nothing object while
 * it is null, so callers get a usable reference without testing for it.
 */
#include "AppraisalWindowServices.h"

#include <utility>

namespace {

class TNoAppraisalWindowServices : public TAppraisalWindowServices {
 public:
  void DisableEditorCommands() override {}
  bool SaveDocument(TKXDocument&) override { return false; }
  void AskBeforeClosing(TKXForm&, TKXDocument&, bool& canClose) override { canClose = true; }
};

TNoAppraisalWindowServices noServices;
TAppraisalWindowServices* installedServices = nullptr;

}  // namespace

TAppraisalWindowServices* InstallAppraisalWindowServices(TAppraisalWindowServices* services) {
  // Nothing is deleted here: the replaced services go back to the caller.
  return std::exchange(installedServices, services);
}

TAppraisalWindowServices& AppraisalWindowServices() {
  return installedServices ? *installedServices : static_cast<TAppraisalWindowServices&>(noServices);
}
