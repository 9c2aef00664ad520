#pragma once

#include "core/text/KXString.h"

#include <QObject>

#include <cstdint>

class IBankCommandHost;
struct BookCodeItem;
enum class TBankCommand : std::uint8_t;
class TKXDataObject;
class TKXReview;
class TKXXMLExport;
class TKXXSDExporter;
struct XSDItem;
namespace XSD {
struct Element;
}

// The commands that hand the active appraisal to its bank, the banks' package import, price
// index export and filings, and the XML writers that the banks' exports run on.
class TBankCommands : public QObject {
 public:
  explicit TBankCommands(IBankCommandHost& host) : host_(host) {}

  void SendReviewClick();
  void VstupdoXML1Click();
  void SendReviewObsoleteClick();
  void BHImportClick();
  void BHExportProIndexClick();
  void iPodatelnaClick();
  // The active document's appraisal: the appraisal itself, or the one whose report a text
  // document shows; null otherwise.
  TKXReview* ActiveAppraisal();
  // The appraisal's check with its messages; true when the output may go on.
  bool CheckBeforeOutput(TKXReview& appraisal);

  // Makes the XML writers, which live as long as the window does.
  void MakeXmlExporters();
  // The answers to the XML exporter that the banks' XML writers run on.
  int KXXSDExporter1EditOccurance(TKXXSDExporter* sender, const XSD::Element* element, TKXDataObject* data);
  bool KXXSDExporter1EditValue(TKXXSDExporter* sender, const XSD::Element* element, AnsiString& value,
                               double& number, TKXDataObject* data);
  bool KXXSDExporter1ProcessBookCode(TKXXSDExporter* sender, const XSD::Element* element, const BookCodeItem* table,
                                     std::int32_t index, TKXString& key, TKXString& text);
  int KXXSDExporter1ProcessChoices(TKXXSDExporter* sender, char choice, const XSD::Element* alternatives,
                                   TKXDataObject* data);
  int KXXSDExporter1ProcessSpecialType(TKXXSDExporter* sender, const XSD::Element* element, TKXDataObject* data);
  void KXXMLExport1ExportXSDElement(TKXXMLExport* sender, XSDItem& item, bool& saved);

  // The XML writers (owned by the window).
  TKXXSDExporter* KXXSDExporter1 = nullptr;
  TKXXMLExport* KXXMLExport1 = nullptr;

 private:
  // The preparation the three bank commands share, then the command's routine.
  void HandToBank(TBankCommand command);

  IBankCommandHost& host_;
};
