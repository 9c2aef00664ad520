/*
 * Checks the sentence shown when a price catalogue cannot be used. The folders come from the
 * shared options, the file's presence from the disk, and whether the catalogue loads from the
 * caller's flag. The same folders are used first empty and then with unusable files, so the order
 * of the steps matters.
 */
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"

#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string NoteOf(PriceCatalogue catalogue, bool loads) { return PriceCatalogueNote(catalogue, loads).c_str(); }

// The appraiser who finds no RTS or ÚRS among the price sources reads which file is missing from
// which folder, or that the file there does not load.
TEST(PriceCatalogueNoteTest, SaysWhichFileIsMissingFromWhichFolder) {
  TempDir rts;
  TempDir urs;
  OptionGroup(ogAdresar)->SetString("Adresar RTS", rts.Path().c_str());
  OptionGroup(ogAdresar)->SetString("Adresar URS", urs.Path().c_str());
  EXPECT_EQ(NoteOf(PriceCatalogue::Rts, false),
            "Ceník RTS není k dispozici: chybí soubor RTSBrno.dat ve složce "_cp + rts.Path() + "/.");
  EXPECT_EQ(NoteOf(PriceCatalogue::Urs, false),
            "Ceník ÚRS není k dispozici: chybí soubor URS.dat ve složce "_cp + urs.Path() + "/.");

  rts.Write("RTSBrno.dat", "poškozený"_cp);
  // An empty file still counts as present, so the note changes from a missing file to one that
  // does not load.
  urs.Write("URS.dat", "");
  EXPECT_EQ(NoteOf(PriceCatalogue::Rts, false),
            "Ceník RTS není k dispozici: soubor RTSBrno.dat ve složce "_cp + rts.Path() + "/ nelze načíst."_cp);
  EXPECT_EQ(NoteOf(PriceCatalogue::Urs, false),
            "Ceník ÚRS není k dispozici: soubor URS.dat ve složce "_cp + urs.Path() + "/ nelze načíst."_cp);

  // The damaged file is still in the folder: the flag alone silences the note.
  EXPECT_EQ(NoteOf(PriceCatalogue::Rts, true), "") << "a catalogue that loads needs no word";
  EXPECT_EQ(NoteOf(PriceCatalogue::Urs, true), "");
  EXPECT_NE(std::string(PriceCatalogueFoldersHint()).find("Volby > Nastavení > Adresáře"_cp), std::string::npos);
  FreeOptions();
}

}  // namespace
