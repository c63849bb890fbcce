// Filling the six subject lists from the catalogue, in catalogue order; the lists sort themselves.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"

void fuelle_liste(Form1_Zalvano& f, int gruppe)
{
    WListBox* liste = f.fachliste(gruppe);
    if (!liste) return;
    for (const Katalogeintrag& e : eintraege_der_gruppe(gruppe))
        liste->AddString(e.name);
}

void fuelle_liste_mathematik(Form1_Zalvano& f)
{
    fuelle_liste(f, 1);
}
void fuelle_liste_physik(Form1_Zalvano& f)
{
    fuelle_liste(f, 2);
}
void fuelle_liste_chemie(Form1_Zalvano& f)
{
    fuelle_liste(f, 3);
}
void fuelle_liste_informatik(Form1_Zalvano& f)
{
    fuelle_liste(f, 4);
}
void fuelle_liste_biologie(Form1_Zalvano& f)
{
    fuelle_liste(f, 5);
}
void fuelle_liste_beruf(Form1_Zalvano& f)
{
    fuelle_liste(f, 6);
}

void Form1_Zalvano::fuelle_alle_listen()
{
    fuelle_liste_mathematik(*this);
    fuelle_liste_physik(*this);
    fuelle_liste_chemie(*this);
    fuelle_liste_informatik(*this);
    fuelle_liste_biologie(*this);
    fuelle_liste_beruf(*this);
}
