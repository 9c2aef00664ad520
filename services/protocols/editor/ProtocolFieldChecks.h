#pragma once

#include <cstdint>
#include <functional>

class TKXString;

// The checks of the protocol editor's fields. Each returns true when the value is accepted;
// on refusal it puts its message into message and returns false.

// "Cislo protokolu": digits only (empty passes), at most three of them.
bool CheckProtocolNumber(const char* text, TKXString& message);

// "Datum vyhotoveni P": a date (empty passes), at most 14 days ahead of today, not before
// 1.1.2014. A date more than 14 days back passes after the information "Vámi zadané datum je
// starší jak jeden měsíc." ("Upozornění"), shown before the last check.
bool CheckReportDate(const char* text, TKXString& message);

// "HB ID Workflow": not empty after trimming, and an order identifier of the mortgage bank.
bool CheckWorkflowIdentifier(const char* text, TKXString& message);
// "HB Klientske cislo" through the client-number check the mortgage bank's module installs;
// everything passes while none is installed.
using ClientNumberCheck = std::function<bool(const char* text, TKXString& message)>;
void InstallClientNumberCheck(ClientNumberCheck check);
bool CheckClientNumberField(const char* text, TKXString& message);
// "HB Email": addresses separated by semicolons.
bool CheckCopyEmails(const char* text, TKXString& message);

// The completion column of the construction and other-buildings sheets: a number from 0 to
// 100.
bool CheckCompletionCell(const char* text, TKXString& message);

// The energy figures of a certificate's category 1 to 7 (A to G): a value reaching the
// category's limit is refused; no limit for another category, and an empty value passes.
enum class EnergyFigure { Delivered, Primary };
bool CheckEnergyFigure(EnergyFigure figure, std::uint32_t category, double value, TKXString& message);
