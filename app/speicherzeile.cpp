// The line of the main window that tells what became of a save the user did not ask for: a failure, and
// where the notes are while they are not in their own file.
#include "app/form1_zalvano.h"
#include "framework/texte/texttabelle.h"

#include <algorithm>
#include <cstdio>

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
    // Ended by exit(): no window is there to write to. The notes' sentence comes with the end's own save.
    if (WExeApplication::IsExiting()) {
        if (!text.empty() && quelle != Speicherquelle::notizen) std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    if (!label_speicherzeile) return;
    const std::string zeile = text_der_speicherzeile();
    label_speicherzeile->SetText(zeile);
    platziere_speicherzeile();
}

void Form1_Zalvano::erneuere_verlaufszeile()
{
    // A sentence about a folder goes when it is no longer true: the history is saved where the program
    // works now, and its line tells how that went instead of what became of the old folder.
    if (speicherzeile_verlauf.empty() || WExeApplication::IsExiting()) return;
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
    // Below the notes box, as high as its sentences need, so that each is read whole: what the room down to
    // the window's edge does not hold comes off the notes box, which keeps half its height at least. As wide
    // as the right panel where the line lies below both panels, else as wide as the notes box, whose column
    // it keeps: it crosses no control. Where neither holds the whole text, the line cuts its last row, at
    // the place where more of it shows, and its tooltip holds the whole text. Where not one row fits in the
    // window, a line would cover other controls: it stays hidden, the notes box keeps its height, and the
    // notes box's tooltip holds the text, where the user still sees the notes.
    WRect notizen = rtb_notizen->GetRectangle();
    if (notizen_hoehe == 0) notizen_hoehe = notizen.height;
    notizen.height = notizen_hoehe;
    const WRect klient = GetClientRectangle();
    const WRect links = groupb_1->GetRectangle(), rechts = groupb_2->GetRectangle();
    const int abstand = dialogeinheiten_y(2);
    const int oben_ganz = notizen.top + notizen.height + abstand;
    const int oben_halb = oben_ganz - notizen_hoehe / 2;
    // The search's focus label lies below the window's own size, but a taller window shows it.
    const int unten = label_ueber_suchen_rtb
                          ? std::min(klient.height, label_ueber_suchen_rtb->GetRectangle().top - abstand)
                          : klient.height;
    struct Platz
    {
        int oben, breite;
    };
    // Wider than the notes box, the line would cross the frames of both panels: only below them.
    const Platz schmal{oben_halb, std::min(notizen.left + notizen.width, klient.width) - notizen.left};
    const int breite = std::min(rechts.left + rechts.width, klient.width) - notizen.left;
    const int unter_den_feldern = std::max(links.top + links.height, rechts.top + rechts.height) + abstand;
    const Platz breit{breite > schmal.breite ? std::max(oben_halb, unter_den_feldern) : oben_halb, breite};

    const std::string text = label_speicherzeile->GetText();
    WRect zeile{notizen.left, oben_ganz, std::max(breit.breite, 1), label_speicherzeile->GetLinesHeight(1)};
    bool zeigen = !text.empty();
    label_speicherzeile->SetForeColor(farbe_fehler);
    if (zeigen) {
        bool ganz = false;
        for (const Platz& p : {breit, schmal}) {
            if (p.breite <= 0) continue;
            // The width first: it decides the rows.
            label_speicherzeile->SetRectangle({zeile.left, p.oben, p.breite, zeile.height});
            const int hoehe = label_speicherzeile->GetLinesHeight(label_speicherzeile->GetLinesNeeded());
            if (unten - hoehe < p.oben) continue;
            zeile = {zeile.left, std::max(p.oben, std::min(oben_ganz, unten - hoehe)), p.breite, hoehe};
            ganz = true;
            break;
        }
        if (!ganz) {
            const auto reihen_ab = [&](const Platz& p) {
                int reihen = 0;
                while (p.breite > 0 && label_speicherzeile->GetLinesHeight(reihen + 1) <= unten - p.oben)
                    ++reihen;
                return reihen;
            };
            const int reihen_breit = reihen_ab(breit), reihen_schmal = reihen_ab(schmal);
            const bool nimm_breit = reihen_breit * breit.breite >= reihen_schmal * schmal.breite;
            const Platz& p = nimm_breit ? breit : schmal;
            const int reihen = nimm_breit ? reihen_breit : reihen_schmal;
            zeigen = reihen > 0;
            if (zeigen) zeile = {zeile.left, p.oben, p.breite, label_speicherzeile->GetLinesHeight(reihen)};
        }
    }
    if (zeigen) notizen.height = std::min(notizen.height, zeile.top - abstand - notizen.top);
    if (rtb_notizen->GetRectangle().height != notizen.height) rtb_notizen->SetHeight(notizen.height);
    label_speicherzeile->SetRectangle(zeile);
    label_speicherzeile->SetVisible(zeigen);
    const std::string tipp =
        zeigen || text.empty() ? Texttabelle::tipp_notizen : text + "\n\n" + Texttabelle::tipp_notizen;
    if (rtb_notizen->GetToolTipText() != tipp) rtb_notizen->SetToolTipText(tipp);
}
