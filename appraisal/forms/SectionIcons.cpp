/*
 * Resolves a page's icon name to a file and loads it.
 */
#include "SectionIcons.h"

#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFileInfo>
#include <QPixmap>

QIcon LoadSectionIcon(const TKXString& iconFile) {
  if (iconFile.IsEmpty()) return {};
  QString path = AnsiToQString(AnsiString(iconFile.c_str()));
  // Turns "\pics\a.bmp" into "pics/a.bmp", which is appended directly to the program folder's
  // text.
  path.replace('\\', '/');
  while (path.startsWith('/')) path.remove(0, 1);
  const QString file = AnsiToQString(AnsiString(GetExeDir().c_str())) + path;
  if (!QFileInfo::exists(file)) return {};
  const QPixmap picture(file);
  return picture.isNull() ? QIcon() : QIcon(picture);
}
