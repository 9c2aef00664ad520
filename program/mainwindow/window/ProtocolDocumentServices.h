#pragma once

// Gives the inspection protocols' document the main window's report engine, PDF writer and text
// windows, and takes them away again at shut-down.
void InstallProtocolDocumentWindowServices();
void RemoveProtocolDocumentWindowServices();

class TProtocolDocumentServices;
// The main window's own services of the protocol document, which the banks' deliveries reuse
// for their "Protokol" PDFs.
TProtocolDocumentServices& MainWindowProtocolDocument();
