#include "TitleLogo.h"

#include "appraisal/sections/title/TitleLayout.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/system/KXFiles.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureTransforms.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

#include <cstdint>

namespace {

// The logo file of the shipped data ("Graphics/Loga/<file>"); a build run from its build tree
// reads the sources' data.
QString TitleLogoPath(const AnsiString& file) {
  const QString name = QStringLiteral("Graphics/Loga/") + AnsiToQString(file);
  const QString shipped = AnsiToQString(AnsiString(GetCommonApplicationDir().c_str())) + QStringLiteral("/") + name;
  if (QFileInfo::exists(shipped)) return shipped;
  return QString::fromUtf8(TAXARO_SOURCE_DATA_DIR) + QStringLiteral("/") + name;
}

// The user methodology's logo from the options, decoded as the outside input it is and shrunk
// to the size a report prints it at.
bool UserMethodologyLogo(TPicture& picture) {
  TKXDataObject* methodologies = OptionGroup(ogUserMetodiky);
  const char* path = "Metodiky.#0.Logo";
  if (!methodologies || methodologies->TestData(path) != dtFile) return false;
  TKXFile* file = methodologies->GetFile(path);
  if (!file || file->IsEmpty()) return false;
  TMemoryStream* stream = file->GetFile();
  if (!stream) return false;
  const AnsiString bytes(stream->Memory(), std::size_t(stream->GetSize()));
  if (!ReadPicture(bytes, TPictureKind::pkJpeg, picture)) return false;
  ShrinkPictureToFit(picture, 279, 102, 2.54L);
  return true;
}

}  // namespace

void ShowTitleLogo(QLabel* logo, std::int16_t methodology, std::uint32_t methodologyDetail) {
  TPicture picture;
  bool found = false;
  if (TitleLayoutFor(methodology).logoFromOptions) {
    found = UserMethodologyLogo(picture);
  } else if (const AnsiString file = TitleLogoFile(methodology, methodologyDetail); !file.empty()) {
    found = ReadPictureFile(QStringToAnsi(TitleLogoPath(file)), picture);
  }
  if (!found || picture.Empty()) {
    logo->setPixmap(QPixmap());
    return;
  }
  logo->setPixmap(
      QPixmap::fromImage(picture.Image).scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
