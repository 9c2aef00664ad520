#pragma once

class TFMainWindow;
class TMainWindowReportOutput;

// Makes the window's report output, loads the report engine's templates and connects the
// commands.
TMainWindowReportOutput* ConnectReportOutputCommands(TFMainWindow& window);
