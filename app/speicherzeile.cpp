// The line of the main window that tells what became of a save the user did not ask for: a failure, and
// where the notes are while they are not in their own file.
#include "app/form1_zalvano.h"
#include "framework/texte/texttabelle.h"

namespace {
constexpr WColor farbe_fehler{170, 0, 0}; // reads on the design colour and on the frame colour alike
constexpr int zeilen = 3;                 // what the room under the notes box holds
} // namespace

void Form1_Zalvano::melde_in_speicherzeile(Speicherquelle quelle, const std::string& text)
{
    std::string& eigener = quelle == Speicherquelle::notizen   ? speicherzeile_notizen
                           : quelle == Speicherquelle::verlauf ? speicherzeile_verlauf
                                                               : speicherzeile_einstellungen;
    // The history clears its text at every key: an unchanged line is not laid out again.
    if (eigener == text) return;
    eigener = text;
    if (!label_speicherzeile) return;
    const std::string zeile = text_der_speicherzeile();
    label_speicherzeile->SetText(zeile);
    label_speicherzeile->SetVisible(!zeile.empty());
}

void Form1_Zalvano::erneuere_verlaufszeile()
{
    // A sentence about a folder goes when it is no longer true: the history is saved where the program
    // works now, and its line tells how that went instead of what became of the old folder.
    if (speicherzeile_verlauf.empty()) return;
    if (verlauf_aufzeichnen) {
        aktualisiere_verlaufseintrag();
        return;
    }
    // Browsing the history writes nothing: no save is pending, and the failed one may have been in the old
    // folder.
    hintergrund.gib_auf("verlauf", "", [this] {
        verlaufsdatei.verwerfe_satz_zum_alten_verzeichnis();
        return [this, text = verlaufsdatei.zeilentext()] {
            if (text) melde_in_speicherzeile(Speicherquelle::verlauf, *text);
        };
    });
}

std::string Form1_Zalvano::text_der_speicherzeile() const
{
    std::string zeile;
    for (const std::string* text :
         {&speicherzeile_notizen, &speicherzeile_verlauf, &speicherzeile_einstellungen})
        if (!text->empty()) zeile += (zeile.empty() ? "" : "\n") + *text;
    return zeile;
}

void Form1_Zalvano::melde_einstellungen(const std::string& text)
{
    if (!text.empty() && (schliesst || WExeApplication::IsEnding())) {
        WMessageBox::Message(this, text, Texttabelle::titel_fehler, MBError);
        return;
    }
    melde_in_speicherzeile(Speicherquelle::einstellungen, text);
}

void Form1_Zalvano::platziere_speicherzeile()
{
    // Below the notes box, from its left edge to the right panel's, where no control lies.
    const WRect notizen = rtb_notizen->GetRectangle();
    const WRect rechts = groupb_2->GetRectangle();
    label_speicherzeile->SetForeColor(farbe_fehler);
    label_speicherzeile->SetRectangle({notizen.left, notizen.top + notizen.height + dialogeinheiten_y(2),
                                       rechts.left + rechts.width - notizen.left,
                                       label_speicherzeile->GetLinesHeight(zeilen)});
}
