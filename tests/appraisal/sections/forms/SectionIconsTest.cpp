/*
 * Checks where a section's icon comes from: a picture file in the program's folder, else a
 * built-in drawing of that name, else a null icon.
 */
#include "appraisal/sections/forms/SectionIcons.h"

#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(SectionIconsTest, ThePictureComesFromTheNamedFileOfTheProgramFolderOrIsNone) {
  const QString folder = AnsiToQString(AnsiString(GetExeDir().c_str())) + "Graphics";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + "/ZkusebniStrana.png";
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(Qt::darkBlue);
  ASSERT_TRUE(picture.save(file));
  // A file that exists but holds no picture must give a null icon, just as a missing one does.
  QFile notAPicture(folder + "/Poskozena.ico");
  ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
  notAPicture.write("no picture");
  notAPicture.close();

  EXPECT_FALSE(LoadSectionIcon("Graphics\\ZkusebniStrana.png").isNull()) << "written as the pages name it";
  EXPECT_FALSE(LoadSectionIcon("\\Graphics\\ZkusebniStrana.png").isNull());
  EXPECT_TRUE(LoadSectionIcon("Graphics\\Chybi.ico").isNull());
  EXPECT_TRUE(LoadSectionIcon("Graphics\\Poskozena.ico").isNull());
  EXPECT_TRUE(LoadSectionIcon("").isNull());

  QFile::remove(file);
  QFile::remove(notAPicture.fileName());
  // rmdir removes only an empty folder, so one that holds other pictures stays.
  QDir().rmdir(folder);
}

// No file is written here. The second name shows that the folder part does not matter for finding
// the drawing.
TEST(SectionIconsTest, APageWithoutItsFileShowsTheProgramsOwnDrawingOfThatName) {
  const QIcon building = LoadSectionIcon("Stavba.ico");
  ASSERT_FALSE(building.isNull());
  EXPECT_FALSE(building.pixmap(32, 32).isNull());
  EXPECT_FALSE(LoadSectionIcon("\\Graphics\\TitulniStrana.ico").isNull());
}

}  // namespace
