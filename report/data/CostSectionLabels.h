#pragma once

class TKXDataObject;

// Whether the cost section prints the rooms' counted area of the floors as "Užitná plocha", the
// name the cost method's floors frame gives it for the appraisal's property type and
// methodology; otherwise it is "Započitatelná plocha".
bool FloorsPrintUsableArea(TKXDataObject& root);
