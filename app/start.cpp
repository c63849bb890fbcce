// Start-up of the main window: work area, placement, left panel, settings and notes, idle panel, captions.
#include "app/form1_zalvano.h"
#include "files/arbeitsverzeichnis.h"
#include "files/ausweichfunde.h"
#include "files/dateizugriff.h"
#include "files/notizen.h"
#include "files/zuflucht.h"
#include "framework/texte/texttabelle.h"

namespace T = Texttabelle;

bool Form1_Zalvano::pruefe_bildschirmaufloesung()
{
    if (lies_arbeitsbereich().right >= 1000) return true;
    WMessageBox::Message(nullptr, T::meldung_bildschirm, GetText(), MBError);
    return false;
}

void Form1_Zalvano::setze_buttonbeschriftungen()
{
    cb_reset->SetText(T::knopf_verwerfen);
    cb_drucken->SetText(T::knopf_drucken);
    cb_mathematik->SetText(T::fach_mathematik);
    cb_physik->SetText(T::fach_physik);
    cb_chemie->SetText(T::fach_chemie);
    cb_informatik->SetText(T::fach_informatik);
    cb_biologie->SetText(T::fach_biologie);
    cb_beruf->SetText(T::fach_beruf);
}

bool Form1_Zalvano::initialisiere_hauptfenster(WObject* quelle, WEventData* daten)
{
    // A work area too narrow ends the program with exit code 1; the code travels back to the run driver.
    if (!pruefe_bildschirmaufloesung()) {
        start_abbruch_code = 1;
        return false;
    }

    // Placement from the work area's right and bottom edges, kept inside the work area: a window whose
    // title bar lies above the screen could not be moved any more.
    const WArbeitsbereich a = lies_arbeitsbereich();
    int links = (a.right - 1024) / 2, oben = (a.bottom - 768) / 2;
    if (links < a.left) links = a.left;
    if (oben < a.top) oben = a.top;
    SetRectangle({links, oben, 1024, 768});

    // The six lists, their headings and the notes box lie on one spot of the left panel.
    for (int g = 1; g <= 6; ++g) {
        fachliste(g)->SetHeight(410);
        fachliste(g)->SetWidth(390);
    }
    rtb_notizen->SetHeight(130);
    rtb_notizen->SetWidth(390);
    for (int g = 1; g <= 6; ++g) {
        fachlabel(g)->SetTop(100);
        fachlabel(g)->SetLeft(30);
        fachliste(g)->SetTop(120);
        fachliste(g)->SetLeft(30);
    }
    label_notizen->SetTop(545);
    label_notizen->SetLeft(30);
    rtb_notizen->SetTop(565);
    rtb_notizen->SetLeft(30);
    platziere_speicherzeile();

    zeige_liste_mathematik(quelle, daten);
    markiere_startzeit("Liste Mathematik");

    // The program's files stay at this folder's path, whatever becomes of the folder while it runs. Saves
    // run beside the window's thread and tell their results on it.
    lege_arbeitsverzeichnis_fest();
    setze_zusteller([](std::function<void()> ergebnis) { WExeApplication::Post(std::move(ergebnis)); });
    // Temporary files an aborted save of an earlier run left behind go first, those of the notes' fallback
    // files too. A whole notes text among them that their file lacks is the newest text of a save that did
    // not finish: it becomes a fallback file first, and where that fails no notes' temporary file goes.
    const auto ausweichname = [](std::string_view name) { return ist_ausweichname(datei_notizen, name); };
    const auto raeume_auf = [&](const std::filesystem::path& notizen, bool in_zuflucht,
                                std::vector<std::filesystem::path> dateien) {
        const bool bewahrt = bewahre_abgebrochenes_speichern(notizen, in_zuflucht);
        if (bewahrt) dateien.push_back(notizen);
        if (!dateien.empty())
            entferne_verwaiste_temporaere_dateien(dateien, bewahrt ? ausweichname
                                                                   : std::function<bool(std::string_view)>());
    };
    raeume_auf(datei_notizen, false, {datei_einstellungen, datei_verlauf});
    // Also where the notes of any folder went as a last resort: nobody else cleans it. Looked up once, for
    // the notes' start too: it reads the temporary folder.
    const std::vector<std::filesystem::path> zufluchtsordner = zufluchtsordner_des_benutzers();
    for (const std::filesystem::path& ordner : zufluchtsordner)
        raeume_auf(ordner / datei_notizen, true, {});
    lese_kommastellen();
    lese_soundeinstellung();
    lese_farbeinstellung();
    lade_notizen(zufluchtsordner);
    setze_farbschema(farbmodus);
    markiere_startzeit("Einstellungen und Notizen");

    // Idle calculation panel
    setze_ruhezustand();
    markiere_startzeit("Ruhezustand");

    // Menu captions with their shortcuts
    menue_programm->SetText(T::menue_programm);
    menue_suchen->SetText(T::menue_suchen);
    menue_impressum->SetText(T::menue_impressum);
    menue_hilfe->SetText(T::menue_programmhilfe);
    menue_komplettliste->SetText(T::menue_komplettliste);
    menue_legende->SetText(T::menue_legende);
    menue_optionen->SetText(T::menue_optionen);
    menue_rechner->SetText(T::menue_rechner);
    menue_beenden->SetText(T::menue_beenden);
    menue_suche_mathematik->SetText(T::menue_suchen_mathematik);
    menue_suche_physik->SetText(T::menue_suchen_physik);
    menue_suche_chemie->SetText(T::menue_suchen_chemie);
    menue_suche_informatik->SetText(T::menue_suchen_informatik);
    menue_suche_biologie->SetText(T::menue_suchen_biologie);
    menue_suche_beruf->SetText(T::menue_suchen_beruf);
    menue_info->SetText(T::menue_info);

    // Label captions (label_beruf keeps its template caption)
    label_1->SetText(T::text_fachgebiete);
    label_parameter_vorzeichen->SetText(T::text_vorzeichenwechsel);
    label_mathematik->SetText(T::fach_mathematik);
    label_physik->SetText(T::fach_physik);
    label_chemie->SetText(T::fach_chemie);
    label_informatik->SetText(T::fach_informatik);
    label_biologie->SetText(T::fach_biologie);
    label_formel_->SetText(T::text_formel);
    label_parametereingabe->SetText(T::text_parametereingabe);
    label_ergebnis_1->SetText(T::text_ergebnis);
    label_formel_umstellen->SetText(T::text_formel_umstellen);

    // Tool tips (the Beruf list has none)
    for (WListBox* l : {lb_mathematik, lb_chemie, lb_physik, lb_informatik, lb_biologie})
        l->SetToolTipText(T::tipp_fachliste);
    cb_reset->SetToolTipText(T::tipp_verwerfen);
    cb_drucken->SetToolTipText(T::tipp_drucken);
    rtb_notizen->SetToolTipText(T::tipp_notizen);
    for (int k = 1; k <= 7; ++k)
        parameterbox(k)->SetToolTipText(T::tipp_parameter);
    textb_ergebnis->SetToolTipText(T::tipp_ergebnis);
    cb_zurueck->SetToolTipText(T::tipp_zurueck);
    cb_vor->SetToolTipText(T::tipp_vor);

    setze_buttonbeschriftungen();

    // The lists are filled and enabled.
    fuelle_alle_listen();
    for (WListBox* l : {lb_mathematik, lb_physik, lb_informatik, lb_biologie, lb_chemie, lb_beruf})
        l->SetEnabled(true);
    markiere_startzeit("Listen gefüllt");

    SetText(T::titel_hauptfenster);
    return false;
}
