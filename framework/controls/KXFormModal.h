#pragma once

class TKXForm;

// Shows the form application-modal until it closes and returns its modal result (2, cancel,
// when it closed without one). The form stays alive; the caller frees it.
int RunFormModal(TKXForm& form);
