// Search in the subject lists.
#include "app/form1_zalvano.h"

bool Form1_Zalvano::suche_mathematik(WObject* q, WEventData* d) { return zeige_liste_mathematik(q, d); }
bool Form1_Zalvano::suche_physik(WObject* q, WEventData* d) { return zeige_liste_physik(q, d); }
bool Form1_Zalvano::suche_chemie(WObject* q, WEventData* d) { return zeige_liste_chemie(q, d); }
bool Form1_Zalvano::suche_informatik(WObject* q, WEventData* d) { return zeige_liste_informatik(q, d); }
bool Form1_Zalvano::suche_biologie(WObject* q, WEventData* d) { return zeige_liste_biologie(q, d); }
bool Form1_Zalvano::suche_beruf(WObject* q, WEventData* d) { return zeige_liste_beruf(q, d); }
