#pragma once
// Registers the dialogs on the elements of object, sequence and
// business-process diagrams, and on notes, for their template numbers.
void RegisterElementDialogs();
