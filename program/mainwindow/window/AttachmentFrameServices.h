#pragma once

// Makes the attachments' list the frame of the page "Podklady a přílohy" and gives the
// attachment window the blocking of the cadastre and map services.
void InstallAttachmentFrameServices();
