#pragma once

#include <QIcon>
#include <QString>

// The program's own pictures, which no icon theme has: SVG files of the shipped data
// ("Graphics/<name>.svg"); a build run from its build tree reads them from the sources' data.
QString ProgramPicturePath(const QString& name);
QIcon ProgramPicture(const QString& name);
