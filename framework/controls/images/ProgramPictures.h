#pragma once

#include <QIcon>
#include <QString>

// The program's own pictures, which no icon theme has: SVG files of the shipped data
// ("Graphics/<name>.svg"); a build run from its build tree reads them from the sources' data.
QString ProgramPicturePath(const QString& name);
// Any file of the shipped "Graphics" folder by its name with its extension, found the same way.
QString ProgramGraphicsPath(const QString& fileName);
QIcon ProgramPicture(const QString& name);
