/*
 * Builds paths into a Graphics folder and loads icons from them, preferring the application's
 * common directory over the source tree.
 */
#include "framework/controls/images/ProgramPictures.h"

#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFileInfo>

QString ProgramPicturePath(const QString& name) { return ProgramGraphicsPath(name + QStringLiteral(".svg")); }

QString ProgramGraphicsPath(const QString& fileName) {
  const QString file = QStringLiteral("Graphics/") + fileName;
  const QString shipped = AnsiToQString(AnsiString(GetCommonApplicationDir())) + QStringLiteral("/") + file;
  if (QFileInfo::exists(shipped)) return shipped;
  // Returned without an existence check, so a missing file still yields a path.
  return QString::fromUtf8(TAXARO_SOURCE_DATA_DIR) + QStringLiteral("/") + file;
}

QIcon ProgramPicture(const QString& name) { return QIcon(ProgramPicturePath(name)); }
