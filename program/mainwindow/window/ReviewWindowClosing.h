#pragma once

class TKXDocument;
class TKXForm;

// The close query of an appraisal's window: an appraisal with work not yet saved asks what
// to do with it (save, drop it or stay open) and saves it on Yes. canClose stays true when the
// window may close.
void AskBeforeClosingReview(TKXForm& window, TKXDocument& document, bool& canClose);
