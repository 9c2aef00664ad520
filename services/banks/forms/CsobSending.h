#pragma once

class QWidget;
class TKXDataObject;
class TKXReview;

// ČSOB's signed packages (methodology 23): the report's PDF and the XML, each with a detached
// signature, in a ZIP archive in the appraisal's folder, uploaded to the ČSOB proxy in the window
// "Odesílání odhadu do ČSOB", which tells each step and the result.

// The appraisal's package, signed with the appraiser's certificate of the bank settings; the
// window is owned by the main window. An appraisal never saved is not sent.
void SendCsobAppraisal(TKXReview* appraisal, QWidget* mainWindow);
// An inspection protocol's package after its pre-check: the protocol's PDF and the mortgage
// bank's protocol XML, each signed with the certificate the user chooses; the window is owned by
// the protocol's window.
void SendCsobProtocol(TKXReview* appraisal, TKXDataObject& protocol, QWidget* protocolWindow);
