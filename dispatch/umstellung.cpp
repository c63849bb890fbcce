// Option buttons (which variant of the formula) and sign buttons.
#include "app/form1_zalvano.h"
#include "dispatch/formelaufruf.h"

bool Form1_Zalvano::waehle_umstellung(int k)
{
    lege_verlaufseintrag_an();
    if (gewaehlte_option != k) {
        flag_bild_neu = true;
        flag_zeilen_neu = true;
        loesche_parametersymbole();
    }
    gewaehlte_option = k;
    rufe_offene_formel_auf(*this);
    aktualisiere_verlaufseintrag();
    setze_fokus(1);
    return false;
}

bool Form1_Zalvano::waehle_umstellung_1(WObject*, WEventData*)
{
    return waehle_umstellung(1);
}
bool Form1_Zalvano::waehle_umstellung_2(WObject*, WEventData*)
{
    return waehle_umstellung(2);
}
bool Form1_Zalvano::waehle_umstellung_3(WObject*, WEventData*)
{
    return waehle_umstellung(3);
}
bool Form1_Zalvano::waehle_umstellung_4(WObject*, WEventData*)
{
    return waehle_umstellung(4);
}
bool Form1_Zalvano::waehle_umstellung_5(WObject*, WEventData*)
{
    return waehle_umstellung(5);
}
bool Form1_Zalvano::waehle_umstellung_6(WObject*, WEventData*)
{
    return waehle_umstellung(6);
}
bool Form1_Zalvano::waehle_umstellung_7(WObject*, WEventData*)
{
    return waehle_umstellung(7);
}
bool Form1_Zalvano::waehle_umstellung_8(WObject*, WEventData*)
{
    return waehle_umstellung(8);
}
bool Form1_Zalvano::waehle_umstellung_9(WObject*, WEventData*)
{
    return waehle_umstellung(9);
}
bool Form1_Zalvano::waehle_umstellung_10(WObject*, WEventData*)
{
    return waehle_umstellung(10);
}
bool Form1_Zalvano::waehle_umstellung_11(WObject*, WEventData*)
{
    return waehle_umstellung(11);
}
bool Form1_Zalvano::waehle_umstellung_12(WObject*, WEventData*)
{
    return waehle_umstellung(12);
}
bool Form1_Zalvano::waehle_umstellung_13(WObject*, WEventData*)
{
    return waehle_umstellung(13);
}
bool Form1_Zalvano::waehle_umstellung_14(WObject*, WEventData*)
{
    return waehle_umstellung(14);
}
bool Form1_Zalvano::waehle_umstellung_15(WObject*, WEventData*)
{
    return waehle_umstellung(15);
}

bool Form1_Zalvano::waehle_vorzeichen_minus(WObject*, WEventData*)
{
    vorzeichen_plus = false;
    optb_vorzeichen_plus->SetChecked(false);
    optb_vorzeichen_minus->SetChecked(true);
    rufe_offene_formel_auf(*this);
    aktualisiere_verlaufseintrag();
    setze_fokus(1);
    return false;
}

bool Form1_Zalvano::waehle_vorzeichen_plus(WObject*, WEventData*)
{
    vorzeichen_plus = true;
    optb_vorzeichen_plus->SetChecked(true);
    optb_vorzeichen_minus->SetChecked(false);
    rufe_offene_formel_auf(*this);
    aktualisiere_verlaufseintrag();
    setze_fokus(1);
    return false;
}
