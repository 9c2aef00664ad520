#include "SectionIcons.h"

#include "framework/controls/images/ProgramPictures.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFileInfo>
#include <QPixmap>

namespace {

// The named file below the program folder, when it holds a picture.
QIcon NamedPicture(const QString& path) {
  const QString file = AnsiToQString(AnsiString(GetExeDir().c_str())) + path;
  if (!QFileInfo::exists(file)) return {};
  const QPixmap picture(file);
  return picture.isNull() ? QIcon() : QIcon(picture);
}

// The program's own drawing of the page, named as its icon file ("Stavba.ico": "Stavba.svg").
QIcon ShippedPicture(const QString& path) {
  const QString file = ProgramPicturePath(QFileInfo(path).completeBaseName());
  return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

}  // namespace

QIcon LoadSectionIcon(const TKXString& iconFile) {
  if (iconFile.IsEmpty()) return {};
  QString path = AnsiToQString(AnsiString(iconFile.c_str()));
  path.replace('\\', '/');
  while (path.startsWith('/')) path.remove(0, 1);
  const QIcon named = NamedPicture(path);
  return named.isNull() ? ShippedPicture(path) : named;
}
