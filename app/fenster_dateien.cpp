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

// Read at every key, never waiting for a save beside: what this process wrote holds at once, what another
// program wrote once no save runs.
void Form1_Zalvano::lese_kommastellen()
{
    const Kommastellen k = kommastellen_aus(lese_geltende_einstellungen(datei_einstellungen));
    kommastellen_parameter = k.parameter;
    kommastellen_ergebnis = k.ergebnis;
}
void Form1_Zalvano::lese_soundeinstellung()
{
    soundeffekt = soundeinstellung_aus(lese_geltende_einstellungen(datei_einstellungen));
}
void Form1_Zalvano::lese_farbeinstellung()
{
    farbmodus = farbeinstellung_aus(lese_geltende_einstellungen(datei_einstellungen));
}

void Form1_Zalvano::setze_farbschema(int modus)
{
    if (modus != 0 && modus != 1) return; // other values leave the colours as they are
    const WColor farbe = modus == 1 ? farbe_design : farbe_rahmen;
    SetBackColor(farbe);
    if (label_ueber_suchen_rtb) label_ueber_suchen_rtb->SetBackColor(farbe);
    // Where the line under the notes takes the room the notes box gave up, it covers the left column's frame
    // as the notes box does.
    if (label_speicherzeile) label_speicherzeile->SetBackColor(farbe);
    if (Richtextfeld_1) {
        Richtextfeld_1->SetBackColor(farbe);
        Richtextfeld_1->SetForeColor(farbe);
    }
}

void Form1_Zalvano::aktualisiere_farben()
{
    // At every activation, as the settings hold in this process now.
    lese_farbeinstellung();
    setze_farbschema(farbmodus);
}

void Form1_Zalvano::nimm_einstellungen_der_datei()
{
    if (!IsValid() || WExeApplication::IsEnding()) return; // nothing left to show
    lese_kommastellen();
    lese_soundeinstellung();
    aktualisiere_farben();
    // An open small window took its colours when it opened, perhaps from the save that failed.
    if (fenster_legende) fenster_legende->aktualisiere_farben_legende();
    if (fenster_hilfe) fenster_hilfe->aktualisiere_farben_hilfe();
    if (fenster_info) fenster_info->aktualisiere_farben_info();
}

void Form1_Zalvano::lade_notizen(const std::vector<std::filesystem::path>& zufluchtsordner)
{
    if (!rtb_notizen) return;
    const std::string geladen = notizenablage.lade();
    rtb_notizen->SetText(geladen);
    notizen_geladen = true;
    notizen_zeitgeber.SetInterval(notizen_pause_ms);
    notizen_zeitgeber.SetHandler([this] { speichere_notizen(); });
    // Told before signals are caught: one during the box ends the program at once, with nothing typed yet.
    if (notizenablage.lesefehler() != 0) {
        WMessageBox::Message(
            this, beschreibe_unlesbare_notizen(notizenablage, notizenablage.kuendige_ausweichdatei_an()),
            Texttabelle::titel_fehler, MBWarning);
    }
    // An earlier save that moved aside, perhaps told on stderr only: the box shows other notes. Told until
    // seen: a signal during the box ends the program before the file is marked.
    for (const Ausweichfund& fund :
         suche_zu_nennende_ausweichdateien(notizenablage.datei(), geladen, zufluchtsordner)) {
        WMessageBox::Message(this, beschreibe_ausweichdatei_beim_start(notizenablage, fund),
                             Texttabelle::titel_fehler, MBWarning);
        vermerke_gesehen(fund.datei);
    }
    WExeApplication::SetEndingHandler([this] { sichere_notizen_beim_ende(); });
}

bool Form1_Zalvano::merke_notizaenderung(WObject*, WEventData*)
{
    // Counted only: the next save hands the count on with its text.
    ++notizen_aenderungen;
    notizen_zeitgeber.Start();
    return false;
}

void Form1_Zalvano::melde_notizaenderungen(unsigned long long bis)
{
    // Under the file layer's lock: a job beside and the window's close or end both tell the record.
    if (bis <= notizen_gemeldet) return;
    notizen_gemeldet = bis;
    notizenablage.merke_aenderung();
}

std::optional<Notizenablage::Ergebnis> Form1_Zalvano::sichere_notizen()
{
    // Closing and the end wait for the save handed on at the last pause, and no pause hands on another
    // while they read: afterwards the notes' record is this thread's alone (only a notes job touches it
    // beside, and only this thread hands one on). What the window shows is saved if it holds a change the
    // record was not told of, or if the record still counts an edit as unsaved. Ended by exit(), the results
    // wait until the notes are saved: whatever one does, the notes are on disk first.
    if (WExeApplication::IsExiting())
        hintergrund.warte_auf_auftraege();
    else
        warte_auf_hintergrund();
    notizen_zeitgeber.Stop();
    const auto dateischicht = sperre_dateischicht();
    melde_notizaenderungen(notizen_aenderungen);
    // Notes never loaded (a start-up that ended early) are not the user's, and untouched notes are not
    // written at all: a file another program wrote keeps its formatting and encoding.
    if (!rtb_notizen || !notizen_geladen || !notizenablage.bearbeitet()) return std::nullopt;
    return notizenablage.speichere(rtb_notizen->GetText());
}

void Form1_Zalvano::warte_auf_hintergrund()
{
    hintergrund.warte_bis_fertig();
}

void Form1_Zalvano::speichere_notizen()
{
    if (!rtb_notizen || !notizen_geladen) return;
    notizen_zeitgeber.Stop();
    // Written and synced beside the window's thread, so typing goes on; a newer pause's text takes the place
    // of one not yet begun, and its count covers every change of the one it replaces. Text and count are
    // of this moment: a key after it is an edit for the next save.
    const unsigned long long aenderungen = notizen_aenderungen;
    hintergrund.gib_auf("notizen", "notizen", [this, inhalt = rtb_notizen->GetText(), aenderungen] {
        melde_notizaenderungen(aenderungen);
        if (!notizenablage.bearbeitet()) return Hintergrundauftraege::Ergebnis();
        const Notizenablage::Ergebnis ergebnis = notizenablage.speichere(inhalt);
        // Saved again after every pause in typing, not asked for: the line tells it and never takes a key.
        const std::string text = beschreibe_notizen(notizenablage, ergebnis, Anlass::pause);
        const bool verlauf_anderswo = verlaufsdatei.verzeichnis_gewechselt();
        return Hintergrundauftraege::Ergebnis([this, text, verlauf_anderswo] {
            melde_in_speicherzeile(Speicherquelle::notizen, text);
            // Once the notes' save made the working folder again (or went into the one now at its path),
            // what the line says of the history's old folder may no longer be true.
            if (verlauf_anderswo) erneuere_verlaufszeile();
        });
    });
}

bool Form1_Zalvano::speichere_notizen_vor_dem_schliessen()
{
    // The record is read and marked without the lock, safe only by the wait in sichere_notizen: no job
    // touches it until this thread hands on the next pause's, and the box below takes the keys meanwhile.
    // A settings save that fails while the close waits is told in a box: the line goes with the window.
    schliesst = true;
    const auto ergebnis = sichere_notizen();
    schliesst = false;
    if (notizenablage.stand() == Notizenablage::Stand::nirgends) {
        if (notizenablage.stand_gesagt()) {
            // The user has been told and closes anyway.
            notizenablage.verwirf();
            return true;
        }
        // The window stays open, so the notes can still be copied or the cause removed.
        WMessageBox::Message(this, beschreibe_notizen(notizenablage, ergebnis, Anlass::schliessen),
                             Texttabelle::titel_fehler, MBError);
        notizenablage.vermerke_stand_gesagt();
        return false;
    }
    // The user asked to close: told in a box, and the line's older news are past. A signal ends the
    // program while the box waits (or before it shows): then the end tells where the notes are.
    melde_in_speicherzeile(Speicherquelle::notizen, "");
    const std::string text = beschreibe_notizen(notizenablage, ergebnis, Anlass::schliessen);
    if (!text.empty()) WMessageBox::Message(this, text, Texttabelle::titel_fehler, MBWarning);
    notizenablage.vermerke_stand_gesagt();
    return true;
}

void Form1_Zalvano::sichere_notizen_beim_ende()
{
    // No box while the program ends: nobody could answer it, and it would keep the process alive. So what
    // became of the notes goes to stderr, after one try: a teardown after a signal does not try again.
    // Without a save of its own, the end tells where the notes are, unless the close's box told it. The
    // record is read after sichere_notizen without the lock, safe by its wait: the timer is stopped, so no
    // job touches it any more.
    const auto ergebnis = sichere_notizen();
    const std::string text = ergebnis || !notizenablage.stand_gesagt()
                                 ? beschreibe_notizen(notizenablage, ergebnis, Anlass::ende)
                                 : "";
    if (!text.empty()) std::fprintf(stderr, "%s\n", text.c_str());
    notizenablage.vermerke_stand_gesagt();
    notizenablage.schliesse_ab();
    // Ended by exit(): the results held back tell on stderr what is still true, and touch no window.
    if (WExeApplication::IsExiting()) warte_auf_hintergrund();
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
