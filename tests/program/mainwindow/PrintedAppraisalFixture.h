#pragma once

#include "WindowCommandsFixture.h"

#include "appraisal/review/model/Posudek.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "platform/rtl/text/Cp1250.h"
#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/ReportOutput.h"
#include "program/reportoutput/TemplateSet.h"
#include "program/reportoutput/WindowlessReportHost.h"
#include "report/engine/reporter/KXReporter.h"

#include <QListWidgetItem>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The main window of WindowCommandsFixture with the shipped templates as its template set, so
// that an appraisal made through its pages prints as the program prints it.
class PrintedAppraisalFixture : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    std::vector<TTemplateSource> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
      shipped.push_back({cp1250::FromUtf8(entry.path().stem().string()), FileText(entry.path().string())});
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), shipped);
    TKXReporter& engine = window->KXReporter1();
    engine.Clear();
    engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
    engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
    engine.InitProfiles(true, false);
    window->resize(1200, 800);
  }

  static std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // Shows the page of the active appraisal's side bar with the caption, as a click on it does.
  void Show(const char* caption) {
    TFPosudekBar* bar = DocumentBar();
    ASSERT_NE(bar, nullptr);
    TKXSectionSideBar& side = *bar->SideBar();
    QListWidgetItem* found = nullptr;
    for (int i = 0; i < side.count(); ++i)
      if (TKXSectionSideBar::CaptionOf(side.item(i)) == AnsiToQString(caption)) found = side.item(i);
    ASSERT_NE(found, nullptr) << caption;
    side.scrollToItem(found);
    QTest::mouseClick(side.viewport(), Qt::LeftButton, {}, side.visualItemRect(found).center());
    mainwindowtest::Settle();
  }

  TKXReview* ActiveReview() const { return dynamic_cast<TKXReview*>(Status().GetActiveDocument()); }

  // The report of the appraisal as printed to a PDF of the name, read back as its text; empty
  // when no PDF came.
  QString PrintedReport(TKXReview& review, const std::string& name) {
    TReportGenerator generator(window->KXReporter1(), TFMainWindow::ApplyNumberSymbols);
    TWindowlessReportHost host(generator);
    TReportOutput output(host);
    const std::string pdf = dir.File("odhady/" + name + ".pdf");
    if (!output.CreatePdf(&review, true, dir.File("odhady/" + name + ".pos").c_str(), true)) return {};
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(pdf), "-"});
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
  }
};
