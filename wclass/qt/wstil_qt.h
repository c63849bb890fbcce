#pragma once
// The application's widget style: the platform's own, with pictures it may never show made when needed.

// Installs the style once the application object exists (again: nothing).
void richte_anwendungsstil_ein();
