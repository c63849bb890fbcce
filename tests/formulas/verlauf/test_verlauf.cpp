// Option buttons, sign buttons and the "<<" / ">>" history steps, on the commercial formulas.
#include "app/form1_zalvano.h"
#include "files/verlauf.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// UTF-8 names as the program holds them in formelname. The log stores names in Windows-1252, for
// which the history tests further down have their own constants.
const std::string waehrung = "Kaufmännisches Rechnen - Währungsrechnen";
const std::string prozent = "Kaufmännisches Rechnen - Prozentrechnung";
const std::string grundwert = "Kaufmännisches Rechnen - Grundwert (Zuschlag / Abschlag)";

// Returns the file byte for byte; binary mode keeps the CRLF line ends. A file that cannot be
// opened gives an empty string, so two missing files would compare as equal.
std::string lies_datei(const char* name)
{
    std::ifstream ein(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The panel as the user sees it: formula, option, the shown rows' captions and texts, the result.
struct Bild
{
    std::string formel;
    int option;
    std::vector<std::string> beschriftungen; // rows 1, 2, then the result row
    std::vector<std::string> texte;          // rows 1, 2
    std::string ergebnis;
};

// Uses EXPECT throughout, so one call reports every difference at once. Rows 3 to 7 are not
// compared, which suits the commercial formulas with their two inputs.
void erwarte(Treiber& t, const Bild& b)
{
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.formelname, b.formel);
    EXPECT_EQ(f.gewaehlte_option, b.option);
    // Checks both sides: the chosen button carries the mark and none of the other fourteen does.
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(f.optionsbutton(k)->GetChecked(), k == b.option) << k;
    EXPECT_EQ((std::vector<std::string>{t.beschriftung(1), t.beschriftung(2), t.beschriftung(8)}),
              b.beschriftungen);
    EXPECT_EQ((std::vector<std::string>{t.text(1), t.text(2)}), b.texte);
    EXPECT_EQ(t.ergebnis(), b.ergebnis);
}

} // namespace

TEST(Optionsbuttons, AndereOptionLeertDieZeilenUndZeigtIhreBeschriftungen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, prozent));
    t.tippe(1, "200");
    t.tippe(2, "15");
    ASSERT_EQ(t.ergebnis(), "30,00");
    // Typing above has only updated the current entry, so this count shows whether the click adds
    // exactly one.
    const int vorher = zaehle_verlaufseintraege(datei_verlauf);
    t.option(3);
    erwarte(t, {prozent, 3, {"p - Prozentsatz ( % )", "P - Prozentwert", "G - Grundwert"}, {"", ""}, ""});
    EXPECT_EQ(t.bild(), "m_3_3");
    // The click starts a new entry that holds the new option and the emptied boxes.
    ASSERT_EQ(zaehle_verlaufseintraege(datei_verlauf), vorher + 1);
    const Verlaufseintrag e = lese_verlaufseintrag(vorher + 1, datei_verlauf);
    EXPECT_EQ(e.name, prozent);
    EXPECT_EQ(e.option, 3);
    // The array starts at 0: parameter[0] is row 1.
    EXPECT_EQ(e.parameter[0], "");
    EXPECT_EQ(e.parameter[1], "");
    // The old result, entered in the new order, must lead back to the first input: 30 * 100 / 15 =
    // 200,00.
    t.tippe(1, "15");
    t.tippe(2, "30");
    EXPECT_EQ(t.ergebnis(), "200,00");
}

TEST(Optionsbuttons, GewaehlteOptionNochmalsBehaeltDieEingaben)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, grundwert));
    t.option(4);
    t.tippe(1, "10");
    t.tippe(2, "200");
    // 200 less 10 % is 180,00.
    ASSERT_EQ(t.ergebnis(), "180,00");
    const int vorher = zaehle_verlaufseintraege(datei_verlauf);
    // The same option again still starts a new log entry, but the boxes are kept and the entry is
    // a copy of them. Only a change of option empties the rows.
    t.option(4);
    erwarte(t, {grundwert,
                4,
                {"p - Prozentsatz ( % )", "G - Grundwert", "`G - Grundwert (vermindert)"},
                {"10", "200"},
                "180,00"});
    ASSERT_EQ(zaehle_verlaufseintraege(datei_verlauf), vorher + 1);
    const Verlaufseintrag e = lese_verlaufseintrag(vorher + 1, datei_verlauf);
    EXPECT_EQ(e.option, 4);
    EXPECT_EQ(e.parameter[0], "10");
    EXPECT_EQ(e.parameter[1], "200");
    // The last key went to box 2, so the click itself must have moved the focus.
    EXPECT_TRUE(t.fenster().textb_parameter_1->HasFocus());
}

TEST(Vorzeichenbuttons, WechselBehaeltDieEingabenUndSetztDieHaken)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, prozent));
    Form1_Zalvano& f = t.fenster();
    // Plus is the state after opening a formula.
    EXPECT_TRUE(f.vorzeichen_plus);
    t.tippe(1, "200");
    t.tippe(2, "15");
    const int eintraege = zaehle_verlaufseintraege(datei_verlauf);

    // false chooses minus. The percentage formula gives 30,00 under either sign, so what is tested
    // here is the state of the window and not the arithmetic.
    t.vorzeichen(false);
    EXPECT_FALSE(f.vorzeichen_plus);
    EXPECT_TRUE(f.optb_vorzeichen_minus->GetChecked());
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetChecked());
    erwarte(
        t,
        {prozent, 1, {"G - Grundwert", "p - Prozentsatz ( % )", "P - Prozentwert"}, {"200", "15"}, "30,00"});
    EXPECT_TRUE(f.textb_parameter_1->HasFocus());                  // although the last key went to box 2
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), eintraege); // no new entry

    // The button that already carries the mark runs again all the same.
    t.leere(2);
    t.tippe(2, "20");
    t.vorzeichen(false);
    EXPECT_FALSE(f.vorzeichen_plus);
    EXPECT_EQ(t.ergebnis(), "40,00");
    // The entry number is still the one from before the sign clicks: typing after a sign click
    // goes on updating the same entry.
    EXPECT_EQ(lese_verlaufseintrag(eintraege, datei_verlauf).parameter[1], "20");

    t.vorzeichen(true);
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    EXPECT_FALSE(f.optb_vorzeichen_minus->GetChecked());
    EXPECT_EQ(t.text(1), "200");
    EXPECT_EQ(t.ergebnis(), "40,00");
}

TEST(Vorzeichenbuttons, AndereOptionStelltPlusWiederHer)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, prozent));
    Form1_Zalvano& f = t.fenster();
    t.vorzeichen(false);
    ASSERT_FALSE(f.vorzeichen_plus);
    // Choosing another option sets the sign back to plus, mark included.
    t.option(2);
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    EXPECT_FALSE(f.optb_vorzeichen_minus->GetChecked());

    t.vorzeichen(false);
    ASSERT_FALSE(f.vorzeichen_plus);
    // Opening another formula does the same, even though no option button was clicked.
    ASSERT_TRUE(t.oeffne(1, waehrung));
    EXPECT_TRUE(f.vorzeichen_plus);
}

TEST(Verlaufsknoepfe, EinundzwanzigMalOeffnenBehaeltZwanzigEintraege)
{
    Treiber t;
    for (int i = 1; i <= 21; ++i) {
        // Odd numbers open one formula and even numbers the other, and each typed number tells
        // which opening an entry came from. So the name checks below can notice a shifted entry.
        ASSERT_TRUE(t.oeffne(1, i % 2 ? prozent : waehrung));
        t.tippe(1, std::to_string(i));
    }
    // The log is capped at 20 entries. The oldest is removed and the rest move up, so opening 2
    // becomes entry 1 and opening 21 becomes entry 20.
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 20);
    EXPECT_EQ(lese_verlaufseintrag(1, datei_verlauf).parameter[0], "2"); // the first opening was dropped
    EXPECT_EQ(lese_verlaufseintrag(1, datei_verlauf).name, waehrung);
    EXPECT_EQ(lese_verlaufseintrag(20, datei_verlauf).parameter[0], "21");
    // The renumbering must reach the file itself: no section [21] may be left in it.
    EXPECT_TRUE(lies_datei("zalv_log.log").find("[21]") == std::string::npos);
    EXPECT_EQ(t.fenster().verlauf_eintrag, 20);
}

TEST(Verlaufsknoepfe, ZurueckUndVorStellenFormelOptionUndEingabenWiederHer)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    ASSERT_TRUE(t.oeffne(1, prozent)); // entry 1
    t.tippe(1, "200");
    t.tippe(2, "15");
    t.option(3); // entry 2
    t.tippe(1, "15");
    t.tippe(2, "30");
    ASSERT_TRUE(t.oeffne(1, grundwert)); // entry 3, empty boxes
    t.option(4);                         // entry 4
    t.tippe(1, "10");
    t.tippe(2, "200");
    ASSERT_EQ(zaehle_verlaufseintraege(datei_verlauf), 4);
    EXPECT_TRUE(f.cb_zurueck->GetEnabled());
    EXPECT_FALSE(f.cb_vor->GetEnabled());
    // Snapshot of the log. Steps through the history only read it, so each step is compared with
    // this text byte by byte.
    const std::string log = lies_datei("zalv_log.log");

    const Bild eintrag_1{
        prozent, 1, {"G - Grundwert", "p - Prozentsatz ( % )", "P - Prozentwert"}, {"200", "15"}, "30,00"};
    const Bild eintrag_2{
        prozent, 3, {"p - Prozentsatz ( % )", "P - Prozentwert", "G - Grundwert"}, {"15", "30"}, "200,00"};
    const Bild eintrag_3{
        grundwert, 1, {"p - Prozentsatz ( % )", "G - Grundwert", "`G - Grundwert (vermehrt)"}, {"", ""}, ""};
    const Bild eintrag_4{grundwert,
                         4,
                         {"p - Prozentsatz ( % )", "G - Grundwert", "`G - Grundwert (vermindert)"},
                         {"10", "200"},
                         "180,00"};

    // A step holds only a reference to its expected panel, so the eintrag_ variables have to
    // outlive the list.
    struct Schritt
    {
        bool zurueck;
        const Bild& bild;
        bool zurueck_frei, vor_frei;
        std::string kennung;
    };
    // Three steps back to entry 1 and three forward to entry 4. "<<" is off only at the first
    // entry and ">>" only at the last. The picture does not follow the option number here: option
    // 4 of the Grundwert formula shows m_4_2.
    const std::vector<Schritt> schritte = {
        {true, eintrag_3, true, true, "m_4_1"},  {true, eintrag_2, true, true, "m_3_3"},
        {true, eintrag_1, false, true, "m_3_1"}, {false, eintrag_2, true, true, "m_3_3"},
        {false, eintrag_3, true, true, "m_4_1"}, {false, eintrag_4, true, false, "m_4_2"},
    };
    // Runs along with the steps as the expected entry number: 4, 3, 2, 1, 2, 3, 4.
    int n = 4;
    for (const Schritt& s : schritte) {
        s.zurueck ? t.zurueck() : t.vor();
        n += s.zurueck ? -1 : 1;
        SCOPED_TRACE("Eintrag " + std::to_string(n));
        EXPECT_EQ(f.verlauf_eintrag, n);
        erwarte(t, s.bild);
        EXPECT_EQ(gezeigtes_bild(f), s.kennung);
        EXPECT_EQ(f.cb_zurueck->GetEnabled(), s.zurueck_frei);
        EXPECT_EQ(f.cb_vor->GetEnabled(), s.vor_frei);
        EXPECT_EQ(f.eingabemodus, 4);
        // The sign is not part of the log, so each restored entry starts with plus.
        EXPECT_TRUE(f.vorzeichen_plus);
        EXPECT_TRUE(f.textb_parameter_1->HasFocus());
        EXPECT_EQ(lies_datei("zalv_log.log"), log);
    }

    // On the newest entry recording stays off: typing changes nothing in the log.
    t.leere(2);
    t.tippe(2, "300");
    // The restored 10 % still counts: 300 less 10 % is 270,00, although the new value is not
    // recorded.
    EXPECT_EQ(t.ergebnis(), "270,00");
    EXPECT_EQ(lies_datei("zalv_log.log"), log);

    // An option click records again: a fifth entry after the last one, ">>" off, "<<" on.
    t.option(6);
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 5);
    EXPECT_EQ(f.verlauf_eintrag, 5);
    EXPECT_EQ(lese_verlaufseintrag(5, datei_verlauf).option, 6);
    EXPECT_TRUE(f.cb_zurueck->GetEnabled());
    EXPECT_FALSE(f.cb_vor->GetEnabled());
}

TEST(Verlaufsknoepfe, ZurueckBeiZweiEintraegenSperrtZurueck)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    ASSERT_TRUE(t.oeffne(1, waehrung));
    t.tippe(1, "150");
    t.tippe(2, "100");
    ASSERT_TRUE(t.oeffne(1, prozent));
    // Only row 2 is filled, so this entry has a gap that must come back as a gap.
    t.tippe(2, "5");
    t.vorzeichen(false); // the log holds no sign: a step brings plus back
    t.zurueck();
    EXPECT_TRUE(f.vorzeichen_plus);
    erwarte(
        t,
        {waehrung, 1, {"AW - Auslandswährung", "IW - Inlandswährung", "K - Kurs"}, {"150", "100"}, "1,50"});
    // Entry 1 of 2 is shown: nothing older, one newer.
    EXPECT_FALSE(f.cb_zurueck->GetEnabled());
    EXPECT_TRUE(f.cb_vor->GetEnabled());
    t.vor();
    erwarte(t, {prozent, 1, {"G - Grundwert", "p - Prozentsatz ( % )", "P - Prozentwert"}, {"", "5"}, ""});
    EXPECT_TRUE(f.cb_zurueck->GetEnabled());
    EXPECT_FALSE(f.cb_vor->GetEnabled());
    // Row 1 is stored empty: the empty icon, no result.
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 101);

    // A click after stepping back appends after the last stored entry, not after the restored one.
    t.zurueck();
    ASSERT_EQ(f.verlauf_eintrag, 1);
    // The click takes the formula from the restored entry 1, while the new entry is placed at the
    // end as number 3. Entry 2 must not be overwritten or cut off.
    t.option(2);
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 3);
    EXPECT_EQ(f.verlauf_eintrag, 3);
    EXPECT_EQ(lese_verlaufseintrag(3, datei_verlauf).name, waehrung);
    EXPECT_EQ(lese_verlaufseintrag(3, datei_verlauf).option, 2);
    EXPECT_EQ(lese_verlaufseintrag(2, datei_verlauf).name, prozent);
    EXPECT_TRUE(f.cb_zurueck->GetEnabled());
    EXPECT_FALSE(f.cb_vor->GetEnabled());
}

// Nernst has seven rows: a step brings back every one of them, row 7 included.
TEST(Verlaufsknoepfe, SchrittStelltAlleSiebenZeilenWiederHer)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(chemie, "Elektrochemie - Nernstsche Gleichung"));
    // An empty string leaves the row untouched; rows 2 and 5 get no input.
    const std::vector<std::string> eingaben = {"0,77", "", "298", "1", "", "0,1", "0,01"};
    for (int k = 1; k <= 7; ++k)
        if (!eingaben[static_cast<size_t>(k - 1)].empty()) t.tippe(k, eingaben[static_cast<size_t>(k - 1)]);
    // What the boxes show is recorded, not what was typed, so the comparison below covers exactly
    // the panel before the change of formula.
    std::vector<std::string> texte;
    for (int k = 1; k <= 7; ++k)
        texte.push_back(t.text(k));
    const std::string ergebnis = t.ergebnis();
    ASSERT_EQ(texte[6], "0,01");
    // An empty result before and after would also compare as equal, so there has to be one.
    ASSERT_FALSE(ergebnis.empty());
    // Opening another formula replaces the rows, so the texts found after the step can only come
    // from the log.
    ASSERT_TRUE(t.oeffne(1, prozent));
    t.zurueck();
    std::vector<std::string> wieder;
    for (int k = 1; k <= 7; ++k)
        wieder.push_back(t.text(k));
    EXPECT_EQ(t.fenster().formelname, "Elektrochemie - Nernstsche Gleichung");
    EXPECT_EQ(wieder, texte);
    EXPECT_EQ(t.ergebnis(), ergebnis);
}

TEST(Verlaufsknoepfe, GespeicherteEingabeWirdAufDieKommastellenGekuerzt)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, prozent));
    t.tippe(1, "200,25");
    t.tippe(2, "10");
    ASSERT_TRUE(t.oeffne(1, waehrung));
    // The setting changes while another formula is open. The log still holds 200,25; only the step
    // back applies the single decimal.
    t.einstellung("KOMMA", "parameter", "1");
    t.zurueck();
    // The text is cut, not rounded up to 200,3, and the calculation uses the shortened value:
    // 200,2 * 10 / 100 = 20,02.
    EXPECT_EQ(t.text(1), "200,2");
    EXPECT_EQ(t.ergebnis(), "20,02");
}

namespace {

void schreibe_verlauf(const std::string& inhalt)
{
    // Replaces an existing log. Binary mode keeps the given line ends, and the stream closes on
    // return, so the text is complete before a driver is started.
    std::ofstream aus("zalv_log.log", std::ios::binary);
    aus << inhalt;
}

// Written by hand as the Windows program would (Windows-1252, CRLF).
std::string verlaufsabschnitt(int n, const std::string& gruppe, const std::string& name,
                              const std::string& option, const std::string& parameter = "")
{
    // The parameter lines must bring their own CRLF, the last one included. The final CRLF then
    // makes the blank line between two sections, also when there are no parameters.
    return "[" + std::to_string(n) + "]\r\nGruppe=" + gruppe + "\r\nName=" + name + "\r\nOButton=" + option +
           "\r\n" + parameter + "\r\n";
}

// \xe4 is the ä in Windows-1252. A hex escape runs on as long as hex digits follow; here an n or
// an h ends it.
const std::string prozent_1252 = "Kaufm\xe4nnisches Rechnen - Prozentrechnung";
const std::string waehrung_1252 = "Kaufm\xe4nnisches Rechnen - W\xe4hrungsrechnen";
const std::string dreisatz_1252 = "Kaufm\xe4nnisches Rechnen - Dreisatz"; // ten option buttons

} // namespace

TEST(Verlaufsknoepfe, BeschaedigterEintragWirdUebersprungen)
{
    // Each damaged entry is applied not at all: no name, no rows, no values of it; a step goes on to the next
    // entry that opens its formula.
    std::string log = verlaufsabschnitt(1, "1", prozent_1252, "3", "Parameter1=15\r\nParameter2=30\r\n");
    log += verlaufsabschnitt(2, "1", prozent, "1", "Parameter1=1\r\nParameter2=2\r\n"); // saved as UTF-8
    log += verlaufsabschnitt(3, "1", dreisatz_1252, "12", "Parameter1=1\r\nParameter2=2\r\n"); // lacks 12
    // The same formula is stored with group 1 in the other entries; under group 7 it must not
    // open.
    log += verlaufsabschnitt(4, "7", prozent_1252, "1", "Parameter1=1\r\n");
    log += verlaufsabschnitt(5, "1", waehrung_1252, "1", "Parameter1=150\r\nParameter2=100\r\n");
    log += verlaufsabschnitt(6, "1", prozent_1252, "15", "Parameter1=1\r\nParameter2=2\r\n"); // lacks 15
    // A group that is not a number.
    log += verlaufsabschnitt(7, "abc", prozent_1252, "1");
    // Options 0 and 16 lie just outside the fifteen option buttons.
    log += verlaufsabschnitt(8, "1", prozent_1252, "0", "Parameter1=1\r\n");
    log += verlaufsabschnitt(9, "1", prozent_1252, "16", "Parameter1=1\r\n");
    // The log has to be in place before the driver starts, so that the openings below are appended
    // as entries 10 and 11.
    schreibe_verlauf(log);
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    ASSERT_TRUE(t.oeffne(1, grundwert)); // entry 10
    t.option(4);                         // entry 11
    t.tippe(1, "10");
    t.tippe(2, "200");
    ASSERT_EQ(zaehle_verlaufseintraege(datei_verlauf), 11);
    const std::string vorher = lies_datei("zalv_log.log");

    const Bild eintrag_1{
        prozent, 3, {"p - Prozentsatz ( % )", "P - Prozentwert", "G - Grundwert"}, {"15", "30"}, "200,00"};
    const Bild eintrag_5{
        waehrung, 1, {"AW - Auslandswährung", "IW - Inlandswährung", "K - Kurs"}, {"150", "100"}, "1,50"};
    const Bild eintrag_10{
        grundwert, 1, {"p - Prozentsatz ( % )", "G - Grundwert", "`G - Grundwert (vermehrt)"}, {"", ""}, ""};
    const Bild eintrag_11{grundwert,
                          4,
                          {"p - Prozentsatz ( % )", "G - Grundwert", "`G - Grundwert (vermindert)"},
                          {"10", "200"},
                          "180,00"};
    struct Schritt
    {
        bool zurueck;
        int eintrag;
        const Bild& bild;
        bool zurueck_frei, vor_frei;
    };
    // From 11 the steps go to 10, 5, 1 and the same way back. Both directions must skip 9 to 6 and
    // 4 to 2 in a single click, and "<<" goes off at 1.
    const std::vector<Schritt> schritte = {
        {true, 10, eintrag_10, true, true},  {true, 5, eintrag_5, true, true},
        {true, 1, eintrag_1, false, true},   {false, 5, eintrag_5, true, true},
        {false, 10, eintrag_10, true, true}, {false, 11, eintrag_11, true, false},
    };
    for (const Schritt& s : schritte) {
        s.zurueck ? t.zurueck() : t.vor();
        SCOPED_TRACE("Eintrag " + std::to_string(s.eintrag));
        EXPECT_EQ(f.verlauf_eintrag, s.eintrag);
        erwarte(t, s.bild);
        EXPECT_EQ(f.cb_zurueck->GetEnabled(), s.zurueck_frei);
        EXPECT_EQ(f.cb_vor->GetEnabled(), s.vor_frei);
        // Skipped entries are not removed or repaired: the log stays the same byte for byte.
        EXPECT_EQ(lies_datei("zalv_log.log"), vorher);
    }
}

TEST(Verlaufsknoepfe, OhneOeffenbarenEintragBleibtDasBildWieVorher)
{
    // The only older entry names an option its formula lacks: the click changes nothing the user sees, and
    // recording goes on into the newest entry.
    schreibe_verlauf(verlaufsabschnitt(1, "1", dreisatz_1252, "12", "Parameter1=1\r\nParameter2=2\r\n"));
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    ASSERT_TRUE(t.oeffne(1, prozent)); // entry 2
    t.tippe(1, "200");
    t.tippe(2, "15");
    // The button is on because an older entry exists; that it cannot be opened only shows at the
    // click.
    ASSERT_TRUE(f.cb_zurueck->GetEnabled());
    const std::string vorher = lies_datei("zalv_log.log");
    t.zurueck();
    erwarte(
        t,
        {prozent, 1, {"G - Grundwert", "p - Prozentsatz ( % )", "P - Prozentwert"}, {"200", "15"}, "30,00"});
    // After the search without a hit both buttons are off, since entry 2 is the newest and nothing
    // before it opens.
    EXPECT_FALSE(f.cb_zurueck->GetEnabled());
    EXPECT_FALSE(f.cb_vor->GetEnabled());
    EXPECT_EQ(f.verlauf_eintrag, 2);
    EXPECT_EQ(lies_datei("zalv_log.log"), vorher);
    t.leere(2);
    t.tippe(2, "20");
    EXPECT_EQ(t.ergebnis(), "40,00");
    // After a successful step typing is no longer recorded. Here no step took place, so the
    // current entry 2 must still take the new value.
    EXPECT_EQ(lese_verlaufseintrag(2, datei_verlauf).parameter[1], "20");
}

// The history is rewritten at every key. Where it cannot be (not a regular file, or made read-only), what is
// there stays, and the user is told once in the window's line, not in a box, not once per key; calculating
// goes on.
TEST(Verlaufsknoepfe, NichtSchreibbarerVerlaufBleibtUndWirdEinmalGemeldet)
{
    namespace fs = std::filesystem;
    const struct
    {
        const char* name;
        // Creates the obstacle. The lambdas capture nothing, which lets them convert to this plain
        // function pointer.
        void (*lege_an)();
        fs::file_type art;
        // Only the beginning of the reason is compared, so more text may follow it in the message.
        const char* grund;
    } faelle[] = {
        {"fifo", [] { ::mkfifo("zalv_log.log", 0644); }, fs::file_type::fifo,
         "An ihrer Stelle steht keine normale Datei"},
        {"schreibgeschuetzt",
         [] {
             // The temporary stream is closed at the end of this statement, so the content is
             // written before the write permission is taken away.
             std::ofstream("zalv_log.log", std::ios::binary) << "[1]\r\nGruppe=1\r\n";
             fs::permissions("zalv_log.log", fs::perms::owner_read | fs::perms::group_read);
         },
         fs::file_type::regular, "Die Datei ist schreibgeschützt."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clears what the previous case left behind; otherwise the second case would meet the fifo
        // of the first.
        fs::remove("zalv_log.log");
        f.lege_an();
        // Only the regular file is read. Opening a fifo for reading would block until someone
        // writes to it.
        const std::string vorher = f.art == fs::file_type::regular ? lies_datei("zalv_log.log") : "";
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, prozent));
        t.tippe(1, "200");
        t.tippe(2, "15");
        EXPECT_EQ(t.ergebnis(), "30,00");
        // No message box may appear, since the history is saved again at every key.
        EXPECT_EQ(t.meldungen(), "");
        const std::string m = t.fenster().text_der_speicherzeile();
        // rfind with position 0 only looks at the start of the text, so this checks that the
        // message begins with the given words.
        EXPECT_EQ(
            m.rfind("Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. " + std::string(f.grund), 0),
            0u)
            << m;
        // The first mention of the file name starts at position 11, so a hit from position 20 on
        // would be a second message.
        EXPECT_EQ(m.find("zalv_log.log", 20), std::string::npos) << m;
        EXPECT_TRUE(t.fenster().label_speicherzeile->GetVisible());
        // Looks at the kind of file without opening it: the program must not have put a regular
        // file in place of the fifo.
        EXPECT_EQ(fs::symlink_status("zalv_log.log").type(), f.art);
        if (f.art == fs::file_type::regular) {
            EXPECT_EQ(lies_datei("zalv_log.log"), vorher);
        }
    }
}

TEST(Verlaufsknoepfe, EingefuegterZeilenumbruchRechnetWieGespeichert)
{
    // Pasting "12", a line break and "34": what is calculated is what "<<" brings back.
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, prozent));
    t.tippe(1, "200");
    // The log has one line for each parameter, so a line break inside a value could not be brought
    // back. It is dropped as the text enters the box, and the formula, the box and the log all get
    // 1234: 200 * 1234 / 100 = 2468,00.
    fuege_ein(t, 2, "12\n34");
    EXPECT_EQ(t.text(2), "1234");
    EXPECT_EQ(t.ergebnis(), "2468,00");
    EXPECT_EQ(lese_verlaufseintrag(1, datei_verlauf).parameter[1], "1234");
    ASSERT_TRUE(t.oeffne(1, waehrung));
    t.zurueck();
    EXPECT_EQ(t.text(2), "1234");
    EXPECT_EQ(t.ergebnis(), "2468,00");
}
