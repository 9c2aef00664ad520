#pragma once

class TKXDataObject;

// "Převzít data z předcházející dohlídky": the protocol takes the whole record of the protocol
// before it in the appraisal's "Protokoly" (without its attachments); then, for the cost
// assessment's kinds 0, 1 and 5, the land prices, the weights and the completion at the
// appraisal come afresh from the appraisal. Answers whether a previous protocol was copied; the
// window then hands the record to its controls again.
bool CopyPreviousProtocol(TKXDataObject& protocol, TKXDataObject& root);
