// Filling the six subject lists from the catalogue, in catalogue order; the lists sort themselves.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"

// Fills the list boxes of the form from the catalogue. fuelle_alle_listen calls the six subject
// functions in turn; they pass their group number to fuelle_liste, which collects that group's
// entry names and hands them to the list box in one call. A group without a list box is skipped
// silently.
void Form1_Zalvano::fuelle_liste(int gruppe)
{
    WListBox* liste = fachliste(gruppe);
    if (!liste) return;
    std::vector<WString> namen;
    for (const Katalogeintrag& e : eintraege_der_gruppe(gruppe))
        namen.emplace_back(e.name);
    liste->AddStrings(namen);
}

// These fixed numbers must agree with Katalogeintrag::gruppe.
void fuelle_liste_mathematik(Form1_Zalvano& f)
{
    f.fuelle_liste(1);
}
void fuelle_liste_physik(Form1_Zalvano& f)
{
    f.fuelle_liste(2);
}
void fuelle_liste_chemie(Form1_Zalvano& f)
{
    f.fuelle_liste(3);
}
void fuelle_liste_informatik(Form1_Zalvano& f)
{
    f.fuelle_liste(4);
}
void fuelle_liste_biologie(Form1_Zalvano& f)
{
    f.fuelle_liste(5);
}
void fuelle_liste_beruf(Form1_Zalvano& f)
{
    f.fuelle_liste(6);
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
