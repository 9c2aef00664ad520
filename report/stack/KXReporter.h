#pragma once

// The engine moved to report/engine/ once it grew its template walk; code of the main window
// still names it here.
#include "report/engine/KXReporter.h"
