#pragma once

class TKXDataObject;

// Which parts of the "Komunikace" page the group's values show.
struct CommunicationPanels {
  bool proxySwitch;       // "Používat Proxy server", hidden while the WinInet library is used
  bool proxyDetails;      // the proxy's address, port and authentication
  bool proxyScheme;       // "Ověřování uživatele:"
  bool proxyCredentials;  // the proxy's user name and password
  bool sender;            // the sender's address, name and provider
  bool smtpServer;        // the own server's address, port and security
  bool account;           // the account's user name and password
  bool accountUserName;   // the user name row of the account
  bool providerHints;     // the hint lines and the manual of the chosen provider
};

CommunicationPanels CommunicationPanelsOf(TKXDataObject& komunikace);
