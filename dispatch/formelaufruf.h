#pragma once
// Finding and running a formula by its subject group and list name: the one lookup in the catalogue that
// selection, recalculation, option, sign and history buttons share.
#include <string>

class Form1_Zalvano;

// Runs the principal of the entry of gruppe whose name is equal; for an Informatik entry its input mode is
// written first. A name that is in no entry, or an entry not built yet, runs nothing.
void rufe_formel_auf(Form1_Zalvano& f, int gruppe, const std::string& name);
// True when gruppe has an entry of that name whose formula is built: only such a name opens anything.
bool ist_formel_gebaut(int gruppe, const std::string& name);
// Beruf: shows the formula panel, limits the boxes to 16 characters, then looks the name up in group 6.
void waehle_formel_beruf(Form1_Zalvano& f, const std::string& name);
// Re-runs the open formula by fachgruppe and formelname, as every dispatcher does after its own steps.
void rufe_offene_formel_auf(Form1_Zalvano& f);
