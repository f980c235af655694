#pragma once
// The start-up routine: what runs once the class library has started and
// before its event loop begins.

// File type, application object with its menu bar, menu handlers, main
// window, in this order.
void Startup();

void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();

// Lets go of what the start-up made: threads, windows (without their Close
// events), the application object, the file type and the menu bar. The end
// of the run; tests start afresh after it.
void ReleaseApplication();
