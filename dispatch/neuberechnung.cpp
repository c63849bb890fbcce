// Recalculation while the user types: the change and key-up handlers of the seven boxes run one routine,
// and their key-press handlers filter characters by the input mode.
#include "app/form1_zalvano.h"
#include "dispatch/formelaufruf.h"
#include "framework/zahlen/tastenfilter.h"

void Form1_Zalvano::berechne_neu(int fokus)
{
    ++anzahl_neuberechnungen;
    lese_kommastellen();
    const bool vollstaendig = pruefe_parameterzeilen();
    rufe_offene_formel_auf(*this);
    aktualisiere_verlaufseintrag();
    if (!vollstaendig) textb_ergebnis->SetText("");
    setze_fokus(fokus);
}

void Form1_Zalvano::setze_fokus(int k)
{
    WTextBox* ziel = parameterbox(k);
    if (ziel && !ziel->GetVisible()) {
        ziel = nullptr;
        for (int i = 1; i <= 7 && !ziel; ++i)
            if (parameterbox(i)->GetVisible() && !parameterbox(i)->GetReadOnly()) ziel = parameterbox(i);
    }
    if (!ziel) return;
    ziel->SetFocus();
    ziel->SetSelection(-1, -1); // caret at the end, no selection
}

bool Form1_Zalvano::pruefe_parameter_box(int k, WObject* quelle)
{
    // Program writes raise no change event; an event arriving while a recalculation runs is not started
    // inside it. A formula that calls a change handler itself (quelle == nullptr) is let through.
    if (in_neuberechnung && quelle != nullptr) return false;
    const bool aussen = !in_neuberechnung;
    in_neuberechnung = true;
    berechne_neu(k);
    if (aussen) in_neuberechnung = false;
    return false;
}

bool Form1_Zalvano::pruefe_parameter_box_1(WObject* q, WEventData*)
{
    return pruefe_parameter_box(1, q);
}
bool Form1_Zalvano::pruefe_parameter_box_2(WObject* q, WEventData*)
{
    return pruefe_parameter_box(2, q);
}
bool Form1_Zalvano::pruefe_parameter_box_3(WObject* q, WEventData*)
{
    return pruefe_parameter_box(3, q);
}
bool Form1_Zalvano::pruefe_parameter_box_4(WObject* q, WEventData*)
{
    return pruefe_parameter_box(4, q);
}
bool Form1_Zalvano::pruefe_parameter_box_5(WObject* q, WEventData*)
{
    return pruefe_parameter_box(5, q);
}
bool Form1_Zalvano::pruefe_parameter_box_6(WObject* q, WEventData*)
{
    return pruefe_parameter_box(6, q);
}
bool Form1_Zalvano::pruefe_parameter_box_7(WObject* q, WEventData*)
{
    return pruefe_parameter_box(7, q);
}
bool Form1_Zalvano::pruefe_parameter_box_1_taste(WObject* q, WEventData*)
{
    return pruefe_parameter_box(1, q);
}
bool Form1_Zalvano::pruefe_parameter_box_2_taste(WObject* q, WEventData*)
{
    return pruefe_parameter_box(2, q);
}
bool Form1_Zalvano::pruefe_parameter_box_3_taste(WObject* q, WEventData*)
{
    return pruefe_parameter_box(3, q);
}
bool Form1_Zalvano::pruefe_parameter_box_4_taste(WObject* q, WEventData*)
{
    return pruefe_parameter_box(4, q);
}
bool Form1_Zalvano::pruefe_parameter_box_5_taste(WObject* q, WEventData*)
{
    return pruefe_parameter_box(5, q);
}
bool Form1_Zalvano::pruefe_parameter_box_6_taste(WObject* q, WEventData*)
{
    return pruefe_parameter_box(6, q);
}
bool Form1_Zalvano::pruefe_parameter_box_7_taste(WObject* q, WEventData*)
{
    return pruefe_parameter_box(7, q);
}

bool Form1_Zalvano::filtere_taste_parameter(int k, WEventData* d)
{
    if (!d) return false;
    Tastendruck t;
    t.zeichen = d->character;
    d->character = eingefuegtes_zeichen(eingabemodus, d->character);
    t.zustand = (d->shift ? taste_umschalt : 0u) | (d->ctrl ? taste_strg : 0u) | (d->alt ? taste_alt : 0u);
    // true refuses the character: it never reaches the box.
    return !nimmt_taste_an(eingabemodus, t, parameterbox(k)->GetText());
}

bool Form1_Zalvano::filtere_taste_parameter_1(WObject*, WEventData* d)
{
    return filtere_taste_parameter(1, d);
}
bool Form1_Zalvano::filtere_taste_parameter_2(WObject*, WEventData* d)
{
    return filtere_taste_parameter(2, d);
}
bool Form1_Zalvano::filtere_taste_parameter_3(WObject*, WEventData* d)
{
    return filtere_taste_parameter(3, d);
}
bool Form1_Zalvano::filtere_taste_parameter_4(WObject*, WEventData* d)
{
    return filtere_taste_parameter(4, d);
}
bool Form1_Zalvano::filtere_taste_parameter_5(WObject*, WEventData* d)
{
    return filtere_taste_parameter(5, d);
}
bool Form1_Zalvano::filtere_taste_parameter_6(WObject*, WEventData* d)
{
    return filtere_taste_parameter(6, d);
}
bool Form1_Zalvano::filtere_taste_parameter_7(WObject*, WEventData* d)
{
    return filtere_taste_parameter(7, d);
}
