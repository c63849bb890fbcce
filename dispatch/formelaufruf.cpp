#include "dispatch/formelaufruf.h"

#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"

void rufe_formel_auf(Form1_Zalvano& f, int gruppe, const std::string& name)
{
    const Katalogeintrag* e = finde_eintrag(gruppe, name);
    if (!e) return;
    if (e->eingabemodus != 0) f.eingabemodus = e->eingabemodus;
    if (e->funktion) e->funktion(f);
}

bool ist_formel_gebaut(int gruppe, const std::string& name)
{
    const Katalogeintrag* e = finde_eintrag(gruppe, name);
    return e && e->funktion;
}

void waehle_formel_beruf(Form1_Zalvano& f, const std::string& name)
{
    f.zeige_formelbereich();
    f.begrenze_eingabelaenge(16);
    rufe_formel_auf(f, 6, name);
}

void rufe_offene_formel_auf(Form1_Zalvano& f)
{
    const std::string name = f.formelname; // the principal may change formelname; compare the copy
    if (f.fachgruppe >= 1 && f.fachgruppe <= 5) {
        f.zeige_formelbereich();
        f.begrenze_eingabelaenge(16);
        rufe_formel_auf(f, f.fachgruppe, name);
    } else if (f.fachgruppe == 6) {
        waehle_formel_beruf(f, name);
    }
}
