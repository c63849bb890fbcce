// The line of the main window that tells what became of a save the user did not ask for: a failure, and
// where the notes are while they are not in their own file.
#include "app/form1_zalvano.h"
#include "framework/texte/texttabelle.h"

#include <algorithm>

namespace {
constexpr WColor farbe_fehler{170, 0, 0}; // reads on the design colour and on the frame colour alike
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
    platziere_speicherzeile();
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
    // Below the notes box, from its left edge to the right panel's, where no control lies, as high as its
    // sentences need: what the room down to the window's edge does not hold comes off the notes box, which
    // keeps half its height at least, so that each sentence is read whole. Only past that does the line cut
    // its last row (the tooltip then holds the whole text).
    WRect notizen = rtb_notizen->GetRectangle();
    if (notizen_hoehe == 0) notizen_hoehe = notizen.height;
    notizen.height = notizen_hoehe;
    const WRect rechts = groupb_2->GetRectangle();
    const int abstand = dialogeinheiten_y(2);
    WRect zeile{notizen.left, notizen.top + notizen.height + abstand,
                rechts.left + rechts.width - notizen.left, label_speicherzeile->GetLinesHeight(1)};
    label_speicherzeile->SetForeColor(farbe_fehler);
    label_speicherzeile->SetRectangle(zeile); // its width first: it decides the rows
    if (!label_speicherzeile->GetText().empty()) {
        zeile.height = label_speicherzeile->GetLinesHeight(label_speicherzeile->GetLinesNeeded());
        const int unten = GetClientRectangle().height;
        notizen.height -= std::clamp(zeile.top + zeile.height - unten, 0, notizen_hoehe / 2);
        zeile.top = notizen.top + notizen.height + abstand;
        zeile.height = std::min(zeile.height, unten - zeile.top);
    }
    if (rtb_notizen->GetRectangle().height != notizen.height) rtb_notizen->SetHeight(notizen.height);
    label_speicherzeile->SetRectangle(zeile);
}
