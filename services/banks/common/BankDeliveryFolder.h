#pragma once

#include "platform/rtl/text/AnsiString.h"

// A folder under the user's cache that a bank's delivery writes the copies it hands to the mail
// route to: the user's own (0700), with the files of the previous delivery removed, so that the
// copies neither pile up nor are read by anyone else. With its closing "/"; empty when it cannot
// be made.
AnsiString PrepareBankDeliveryFolder(const char* name);
// Removes the files of the last delivery from the folder, where there is one; makes none.
void ClearBankDeliveryFolder(const char* name);
// Removes the files the registered banks' last deliveries left in their folders.
void ClearRegisteredBankDeliveryFolders();

class TKXDataObject;

// The copy of an attachment in that folder: the copy's number in the delivery as 8 upper-case
// hexadecimal digits, "_" and the embedded file's own name made bare.
AnsiString BankAttachmentCopyName(const AnsiString& folder, unsigned number, const AnsiString& fileName);

// Copies the files of the appraisal's documents ("Podklady.Podklady", their "Soubory") of the
// kinds the banks take by mail (20 to 23) that hold content into the folder, and appends each
// copy and ";" to the list.
void CopyMailedAttachments(TKXDataObject& root, const AnsiString& folder, AnsiString& attachments);
