// What the main window keeps in files: settings, colour scheme and notes.
#include "app/form1_zalvano.h"
#include "files/einstellungen.h"
#include "files/notizen.h"
#include "files/speichermeldung.h"
#include "framework/texte/texttabelle.h"

#include <cstdio>

namespace {
constexpr WColor farbe_design{255, 255, 204};
constexpr WColor farbe_rahmen{212, 208, 200}; // the system colour of an active window border
constexpr int notizen_pause_ms = 2000;
} // namespace

void Form1_Zalvano::lese_kommastellen()
{
    const Kommastellen k = ::lese_kommastellen();
    kommastellen_parameter = k.parameter;
    kommastellen_ergebnis = k.ergebnis;
}
void Form1_Zalvano::lese_soundeinstellung()
{
    soundeffekt = ::lese_soundeinstellung();
}
void Form1_Zalvano::lese_farbeinstellung()
{
    farbmodus = ::lese_farbeinstellung();
}

void Form1_Zalvano::setze_farbschema(int modus)
{
    if (modus != 0 && modus != 1) return; // other values leave the colours as they are
    const WColor farbe = modus == 1 ? farbe_design : farbe_rahmen;
    SetBackColor(farbe);
    if (label_ueber_suchen_rtb) label_ueber_suchen_rtb->SetBackColor(farbe);
    if (Richtextfeld_1) {
        Richtextfeld_1->SetBackColor(farbe);
        Richtextfeld_1->SetForeColor(farbe);
    }
}

void Form1_Zalvano::aktualisiere_farben()
{
    lese_farbeinstellung();
    setze_farbschema(farbmodus);
}

void Form1_Zalvano::lade_notizen()
{
    if (!rtb_notizen) return;
    const std::string geladen = notizenablage.lade();
    rtb_notizen->SetText(geladen);
    notizen_geladen = true;
    notizen_bearbeitet = false;
    notizen_zeitgeber.SetInterval(notizen_pause_ms);
    notizen_zeitgeber.SetHandler([this] { speichere_notizen(); });
    // Told before signals are caught: one during the box ends the program at once, with nothing typed yet.
    if (notizenablage.lesefehler() != 0) {
        ausweichdatei_angekuendigt = notizenablage.erste_freie_nachbardatei();
        WMessageBox::Message(this, beschreibe_unlesbare_notizen(notizenablage, ausweichdatei_angekuendigt),
                             Texttabelle::titel_fehler, MBWarning);
    }
    // An earlier save that moved aside, perhaps told on stderr only: the box shows other notes. Told until
    // seen: a signal during the box ends the program before the file is marked.
    for (const Notizenablage::Ausweichfund& fund : notizenablage.zu_nennende_ausweichdateien(geladen)) {
        WMessageBox::Message(this, beschreibe_ausweichdatei_beim_start(notizenablage, fund),
                             Texttabelle::titel_fehler, MBWarning);
        Notizenablage::vermerke_gesehen(fund.datei);
    }
    WExeApplication::SetEndingHandler([this] { sichere_notizen_beim_ende(); });
}

bool Form1_Zalvano::merke_notizaenderung(WObject*, WEventData*)
{
    notizen_bearbeitet = true;
    schliessen_ohne_notizen = false;
    notizen_zeitgeber.Start();
    return false;
}

std::optional<Notizenablage::Ergebnis> Form1_Zalvano::sichere_notizen(bool beim_ende)
{
    // Notes never loaded (a start-up that ended early) are not the user's, and untouched notes are not
    // written at all: a file another program wrote keeps its formatting and encoding.
    if (!rtb_notizen || !notizen_geladen || !notizen_bearbeitet) return std::nullopt;
    notizen_zeitgeber.Stop();
    const Notizenablage::Ergebnis ergebnis = notizenablage.speichere(rtb_notizen->GetText(), beim_ende);
    if (ergebnis != Notizenablage::Ergebnis::misslungen) notizen_bearbeitet = false;
    return ergebnis;
}

void Form1_Zalvano::melde_ausgewichene_notizen()
{
    // Where the start-up message already named the file, it is not told again.
    if (notizenablage.lesefehler() != 0 && notizenablage.ziel() == ausweichdatei_angekuendigt) return;
    // A signal ends the program while the box waits (or before it shows): then the end tells it.
    ausweichen_ungezeigt = true;
    WMessageBox::Message(this, beschreibe_ausweichen(notizenablage), Texttabelle::titel_fehler, MBWarning);
    ausweichen_ungezeigt = false;
}

bool Form1_Zalvano::in_neuem_verzeichnis_gespeichert(std::optional<Notizenablage::Ergebnis> ergebnis) const
{
    // Only a save that succeeded there tells of the folder, moved aside or not: a failure there is told as
    // any failure, and the folder with the next save that succeeds.
    return ergebnis && *ergebnis != Notizenablage::Ergebnis::misslungen &&
           notizenablage.verzeichniswechsel() != Notizenablage::Verzeichniswechsel::keiner;
}

void Form1_Zalvano::melde_neues_arbeitsverzeichnis()
{
    // Saved, but not where the user left the notes: the folder is another one, and later files go there too.
    arbeitsverzeichnis_ungezeigt = beschreibe_neues_arbeitsverzeichnis(notizenablage);
    WMessageBox::Message(this, arbeitsverzeichnis_ungezeigt, Texttabelle::titel_fehler, MBWarning);
    arbeitsverzeichnis_ungezeigt.clear();
}

std::string Form1_Zalvano::grund_des_ausweichens() const
{
    // A failure that names only the fallback file would not say why the notes were going there.
    if (!notizenablage.ausweichen_misslungen()) return {};
    return " " + beschreibe_grund_des_ausweichens(notizenablage);
}

void Form1_Zalvano::speichere_notizen()
{
    const auto ergebnis = sichere_notizen();
    if (!ergebnis) return;
    // After a change of folder one box tells both: which folder, and where in it the notes went and why.
    if (in_neuem_verzeichnis_gespeichert(ergebnis))
        melde_neues_arbeitsverzeichnis();
    else if (*ergebnis == Notizenablage::Ergebnis::ausgewichen)
        melde_ausgewichene_notizen();
    if (*ergebnis == Notizenablage::Ergebnis::ausgewichen) {
        melde_in_speicherzeile(Speicherquelle::notizen, ""); // the notes are in a file
        return;
    }
    // Saved again after every pause in typing: a failure is told once, not at every pause.
    // The file the save tried: after a failed move aside, the new file, not the one left as it was.
    const bool gespeichert = *ergebnis == Notizenablage::Ergebnis::gespeichert;
    const std::string meldung = speichermeldung(notizenablage.versuchte_datei(), gespeichert);
    if (gespeichert)
        melde_in_speicherzeile(Speicherquelle::notizen, "");
    else if (!meldung.empty())
        melde_in_speicherzeile(Speicherquelle::notizen,
                               meldung + grund_des_ausweichens() +
                                   " Die Notizen bleiben im Fenster; gespeichert wird beim nächsten Tippen "
                                   "und beim Beenden erneut.");
}

bool Form1_Zalvano::speichere_notizen_vor_dem_schliessen()
{
    const std::filesystem::path ziel = notizenablage.ziel();
    const auto ergebnis = sichere_notizen();
    if (in_neuem_verzeichnis_gespeichert(ergebnis))
        melde_neues_arbeitsverzeichnis();
    else if (ergebnis == Notizenablage::Ergebnis::ausgewichen)
        melde_ausgewichene_notizen();
    if (ergebnis != Notizenablage::Ergebnis::misslungen) {
        if (ergebnis) speichermeldung(ziel, true);
        return true;
    }
    if (schliessen_ohne_notizen) {
        notizen_bearbeitet = false; // the user has been told and closes anyway
        return true;
    }
    // The window stays open, so the notes can still be copied or the cause removed.
    schliessen_ohne_notizen = true;
    speichermeldung(notizenablage.versuchte_datei(), false);
    WMessageBox::Message(
        this,
        beschreibe_speicherfehler(notizenablage.versuchte_datei()) + grund_des_ausweichens() +
            " Das Fenster bleibt offen, damit Sie die Notizen kopieren oder die Ursache beheben "
            "können. Schließen Sie es noch einmal, um ohne die Notizen zu beenden.",
        Texttabelle::titel_fehler, MBError);
    return false;
}

void Form1_Zalvano::sichere_notizen_beim_ende()
{
    // No box while the program ends: nobody could answer it, and it would keep the process alive. So what
    // became of the notes goes to stderr, after one try: a teardown after a signal does not try again.
    // A file that cannot be written moves aside like a locked one: nobody is left to remove the cause.
    const auto ergebnis = sichere_notizen(true);
    const bool in_neuem_verzeichnis = in_neuem_verzeichnis_gespeichert(ergebnis);
    if (ergebnis == Notizenablage::Ergebnis::misslungen)
        std::fprintf(
            stderr, "%s\n",
            (beschreibe_speicherfehler(notizenablage.versuchte_datei()) + grund_des_ausweichens()).c_str());
    else if ((ergebnis == Notizenablage::Ergebnis::ausgewichen && !in_neuem_verzeichnis) ||
             ausweichen_ungezeigt)
        std::fprintf(stderr, "%s\n", beschreibe_ausweichen(notizenablage).c_str());
    // The folder the notes went to is another one: said, as the box would have said it.
    if (in_neuem_verzeichnis)
        arbeitsverzeichnis_ungezeigt = beschreibe_neues_arbeitsverzeichnis(notizenablage);
    if (!arbeitsverzeichnis_ungezeigt.empty())
        std::fprintf(stderr, "%s\n", arbeitsverzeichnis_ungezeigt.c_str());
    ausweichen_ungezeigt = false;
    arbeitsverzeichnis_ungezeigt.clear();
    notizen_bearbeitet = false;
}

bool Form1_Zalvano::speichere_notizen_beim_ende()
{
    notizen_zeitgeber.Stop();
    // Removed only after the save: a signal during its lock wait or write would otherwise end the program
    // with the notes unsaved.
    sichere_notizen_beim_ende();
    WExeApplication::SetEndingHandler(nullptr);
    return false;
}
