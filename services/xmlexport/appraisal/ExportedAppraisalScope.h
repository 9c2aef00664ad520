#pragma once

#include "core/export/KXXSDExporter.h"

// Names the exported appraisal to the exporter's event handlers for the length of one export
// (the appraisal's or one of its protocols'), and gives the exporter back its earlier one after.
class ExportedAppraisalScope {
 public:
  ExportedAppraisalScope(TKXXSDExporter& exporter, TKXDataObject* appraisal)
      : exporter_(exporter), previous_(exporter.ExportedDocument) {
    exporter_.ExportedDocument = appraisal;
  }
  ~ExportedAppraisalScope() { exporter_.ExportedDocument = previous_; }
  ExportedAppraisalScope(const ExportedAppraisalScope&) = delete;
  ExportedAppraisalScope& operator=(const ExportedAppraisalScope&) = delete;

 private:
  TKXXSDExporter& exporter_;
  TKXDataObject* previous_;
};
