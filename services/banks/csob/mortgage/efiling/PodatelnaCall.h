#pragma once

#include "services/banks/csob/mortgage/efiling/SoapRequest.h"

class TPodatelna;
class TPodatelnaProgress;

// One call of iPodatelna: the request posted over TLS to port 443 of the service (the test
// service of the bank settings or the built-in one) on a worker thread while the windows keep
// painting, with the client certificate that the service asks for chosen by the user once a
// run; the answer's text, or empty with the Czech reason in error (a SOAP fault included).
AnsiString CallIPodatelna(TPodatelna& podatelna, const TSoapLines& body, const TSoapLines& header, AnsiString& error);

// The address posted to: "https://", the host and the path of the test address when the bank
// settings ask for the test service, else of the production host of the services file (empty
// when it is not set).
AnsiString PodatelnaUrl();
// The message of a SOAP fault in the answer (found and quoted in capitals); empty without one.
AnsiString SoapFaultError(const AnsiString& response);

// Attaches the flow's progress display and tells the user when the system knows itself to be
// without a connection (then false).
bool CheckInternetConnection(TPodatelna& podatelna, TPodatelnaProgress* progress);
// Detaches the progress display; the exchange log stays as the flow left it.
void ClearProgressWindow(TPodatelna& podatelna);
