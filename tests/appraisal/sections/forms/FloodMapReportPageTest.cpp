/*
 * Renders a short RTF report to a JPEG of its first page, appends it to the appraisal's
 * attachments and reads the stored entry back.
 */
#include "appraisal/sections/floodmap/FloodMapReport.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "tests/appraisal/sections/FloodMapParcelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The page is laid out with fonts, which needs the application object of the window tests.
class FloodMapReportPageTest : public ::testing::Test, public FloodMapParcelFixture {};

TEST_F(FloodMapReportPageTest, TheReportsFirstPageBecomesAJpegAttachment) {
  const AnsiString jpeg =
      FloodMapReportPage(R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Arial;}}\f0\fs20 Povod\'f2ov\'e1 mapa\par})", 72);
  // The size is checked first, so that the comparison of the two leading JPEG bytes has something
  // to read.
  ASSERT_GT(jpeg.size(), 2u);
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");

  AppendFloodMapAttachment(*root, jpeg);
  // One call adds one attachment whose file list has one entry. Title, kind, page count and file
  // count are set on that inner entry, while the flags sit on the outer one.
  ASSERT_EQ(Attachments().GetCount(), 1);
  auto& podklad = dynamic_cast<TKXDataObject&>(*Attachments().GetItem(0));
  EXPECT_TRUE(podklad.GetBool("Podklad"));
  EXPECT_TRUE(podklad.GetBool("Příloha"_cp));
  EXPECT_TRUE(podklad.GetBool("Podatelna"));
  EXPECT_EQ(std::string(podklad.GetString("Text").c_str()), "Povodňová mapa ze serveru Intermap"_cp);
  ASSERT_EQ(podklad.GetList("Soubory")->GetCount(), 1);
  auto& soubor = dynamic_cast<TKXDataObject&>(*podklad.GetList("Soubory")->GetItem(0));
  EXPECT_EQ(std::string(soubor.GetString("Titulek").c_str()), "Povodňová mapa ze serveru Intermap"_cp);
  EXPECT_EQ(soubor.GetByte("Druh podkladu"), 1);
  EXPECT_EQ(soubor.GetDword("Počet stran"_cp), 1u);
  EXPECT_EQ(soubor.GetDword("Počet souboru"_cp), 1u);
  EXPECT_EQ(soubor.GetFile("Soubor1")->FileName(), "mapa.jpg");
  // The stored bytes equal the rendered ones, so the picture is not encoded again on its way in.
  EXPECT_EQ(soubor.GetFile("Soubor1")->GetFile()->Bytes(), jpeg);
}

}  // namespace
