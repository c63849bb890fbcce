// The formula picture with its shutter effect.
#include "app/form1_zalvano.h"

void Form1_Zalvano::zeige_formelbild(int bibliothek, const std::string& kennung)
{
    // Stored before the flag test, so it also changes on calls that leave the picture alone and
    // may then differ from kennung_im_bild.
    letzte_kennung = kennung;
    if (!flag_bild_neu) return;
    leere_rechenflaeche();
    pictb_1->SetVisible(false);
    spiele_bildwechsel();
    pictb_1->SetVisible(true);
    pictb_1->SetHeight(135);
    pictb_1->SetWidth(528);
    switch (bibliothek) {
    case 1:
        pictb_1->SetBitmap(bildbibliothek_1.setze_formel(kennung));
        kennung_im_bild = kennung;
        break;
    case 2:
        pictb_1->SetBitmap(bildbibliothek_2.setze_formel(kennung));
        kennung_im_bild = kennung;
        break;
    case 3:
        pictb_1->SetBitmap(bildbibliothek_3.setze_formel(kennung));
        kennung_im_bild = kennung;
        break;
    default:
        break; // no library of that number: the picture stays
    }
    flag_bild_neu = false;
}

void Form1_Zalvano::spiele_bildwechsel()
{
    pictb_1->SetVisible(true);
    pictb_1->SetHeight(135);
    pictb_1->SetWidth(528);
    // Shutter frames now replace the formula, so no identifier applies. After an unknown library
    // number it stays empty, with frame 100 left on screen.
    kennung_im_bild.clear();
    lese_soundeinstellung();
    if (soundeffekt != 0) mediapl_1->Play("camera.wav");
    // Frames rise from 100 to 107 and fall back to 100: 15 frames at 10 ms each, so the calling
    // thread is held for about 150 ms.
    static const int bilder[15] = {100, 101, 102, 103, 104, 105, 106, 107, 106, 105, 104, 103, 102, 101, 100};
    for (int nummer : bilder) {
        pictb_1->SetBitmap(lade_bitmap_ressource(nummer));
        pictb_1->Repaint();
        warte_millisekunden(10);
    }
}
