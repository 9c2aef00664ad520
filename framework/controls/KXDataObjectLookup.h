#pragma once

class QObject;
class TKXDataObject;
class TKXForm;

// The data object of a library form or frame (a frame that has not loaded yet loads first);
// null for any other object.
TKXDataObject* GetDataObject(QObject* component);
TKXDataObject* GetExtraDataObject(QObject* component);
// The library form that owns the component, the component itself included; null when none.
TKXForm* FindOwnerForm(QObject* component);
// The data object of the frame or form that the control lives in: where its Reference leads.
TKXDataObject* GetOwnerDataObject(QObject* control);
