#pragma once
// The operating instructions of the help window, below its heading "BEDIENUNG".
extern const char* const hilfetext_bedienung;
