#pragma once

// Gives the banks' deliveries the main window's progress window, report and PDF output, XML
// exporter, mail route and desktop, registers the deliveries with the send and XML commands
// and the protocol window, and takes all of it away again at shut-down.
void InstallBankDeliveryServices();
void RemoveBankDeliveryServices();
