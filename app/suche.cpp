// Search in the subject lists: the list's names are copied line by line into a buffer that lies out of
// sight; each "find next" selects the list item whose line holds the hit, wrapping with a message.
#include "app/form1_zalvano.h"
#include "framework/texte/texttabelle.h"

// Prepares a search: marks the subject, copies its list into the buffer, opens the dialog and
// shows the list. The searching itself happens in suche_weiter, which relies on the flags and the
// buffer set here.
void Form1_Zalvano::suche_in_liste(int gruppe)
{
    // Leaves exactly one flag set for a group from 1 to 6: group 4 gives 0, 0, 0, 1, 0, 0.
    for (int g = 1; g <= 6; ++g)
        suche_in_fach[g - 1] = g == gruppe ? 1 : 0;
    suchdialog->SetTitle(Texttabelle::suchtitel[static_cast<size_t>(gruppe - 1)]);
    WListBox* liste = fachliste(gruppe);
    std::string puffer;
    // One line break per name makes the buffer's line number equal to the item's index in the
    // list; suche_weiter depends on that.
    for (int i = 0; i < liste->GetCount(); ++i)
        puffer += liste->GetString(i) + "\n";
    Richtextfeld_1->SetText(puffer);
    suchdialog->Create();
    zeige_fachliste(gruppe);
}

bool Form1_Zalvano::suche_mathematik(WObject*, WEventData*)
{
    return suche_in_liste(1), false;
}
bool Form1_Zalvano::suche_physik(WObject*, WEventData*)
{
    return suche_in_liste(2), false;
}
bool Form1_Zalvano::suche_chemie(WObject*, WEventData*)
{
    return suche_in_liste(3), false;
}
bool Form1_Zalvano::suche_informatik(WObject*, WEventData*)
{
    return suche_in_liste(4), false;
}
bool Form1_Zalvano::suche_biologie(WObject*, WEventData*)
{
    return suche_in_liste(5), false;
}
bool Form1_Zalvano::suche_beruf(WObject*, WEventData*)
{
    return suche_in_liste(6), false;
}

// The variants "von_anfang" reset such_start first; the plain commands above keep it, so their
// search goes on from where the last hit ended.
bool Form1_Zalvano::suche_mathematik_von_anfang(WObject*, WEventData*)
{
    return such_start = 0, suche_in_liste(1), false;
}
bool Form1_Zalvano::suche_physik_von_anfang(WObject*, WEventData*)
{
    return such_start = 0, suche_in_liste(2), false;
}
bool Form1_Zalvano::suche_chemie_von_anfang(WObject*, WEventData*)
{
    return such_start = 0, suche_in_liste(3), false;
}
bool Form1_Zalvano::suche_informatik_von_anfang(WObject*, WEventData*)
{
    return such_start = 0, suche_in_liste(4), false;
}
bool Form1_Zalvano::suche_biologie_von_anfang(WObject*, WEventData*)
{
    return such_start = 0, suche_in_liste(5), false;
}
bool Form1_Zalvano::suche_beruf_von_anfang(WObject*, WEventData*)
{
    return such_start = 0, suche_in_liste(6), false;
}

bool Form1_Zalvano::suche_weiter(WObject*, WEventData* daten)
{
    // Must come before the selection at the end, because Clear empties the list. Group 6 is not
    // refilled here.
    for (int g = 1; g <= 5; ++g) {
        fachliste(g)->Clear();
        fuelle_liste(g);
    }
    int gruppe = 0;
    for (int g = 1; g <= 6; ++g)
        if (suche_in_fach[g - 1] == 1) gruppe = g;
    // The text sent with the event wins; without one, the dialog's own text is used.
    const std::string text = daten && !daten->findText.empty() ? daten->findText : suchdialog->GetFindText();
    if (gruppe == 0 || text.empty()) return false;

    int treffer = Richtextfeld_1->FindText(text, such_start, false, false);
    if (treffer < 0) {
        const std::string fach = Texttabelle::fachnamen[static_cast<size_t>(gruppe - 1)];
        WMessageBox::Message(this,
                             std::string(Texttabelle::meldung_durchsucht_anfang) + fach +
                                 Texttabelle::meldung_durchsucht_ende,
                             Texttabelle::suchtitel[static_cast<size_t>(gruppe - 1)], MBInformation);
        // One more try from the top, made only after the message has been shown.
        treffer = Richtextfeld_1->FindText(text, 0, false, false);
    }
    // A text found nowhere selects nothing and keeps the start position.
    if (treffer < 0) return false;
    const int laenge = static_cast<int>(zeichenzahl(text));
    Richtextfeld_1->SetSelection(treffer, treffer + laenge);
    // A hit at 40 with 5 characters selects 40 to 45, and the next search starts at 45, behind the
    // hit.
    such_start = treffer + laenge;
    label_ueber_suchen_rtb->SetFocus();
    such_trefferzeile = Richtextfeld_1->GetLineFromChar(treffer);
    fachliste(gruppe)->SetSelected(such_trefferzeile);
    return false;
}

// With all flags at 0, suche_weiter finds no group and returns before it searches. such_start
// keeps its value.
bool Form1_Zalvano::beende_suche(WObject*, WEventData*)
{
    for (int& s : suche_in_fach)
        s = 0;
    return false;
}
