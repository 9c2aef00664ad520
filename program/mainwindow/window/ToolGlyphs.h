#pragma once

#include <QIcon>

// A small picture for a tool button that has no picture of the desktop's own: the glyph on
// a rounded tile, the tile darker for the text-stack commands.
QIcon ToolGlyph(const char* utf8Glyph, bool stack = false);
