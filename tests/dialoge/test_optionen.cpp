/*
 * Drives the options window with simulated mouse and key events and checks what it shows and what
 * it leaves in zalv.ini. The fixture opens the window by the main window's own route; a test then
 * types and clicks, and verarbeite() runs the posted work before the file or IsValid() is looked
 * at. The window object belongs to the main window and serves one opening after another, so a
 * reference from the first opening is still good at the second. Parameter tables cover typed
 * decimal places, odd values in the file and the background colour.
 */
#include "dialogs/optionen.h"

#include "files/einstellungen.h"
#include "files/zeilenliste.h"
#include "tests/dialoge/hauptfenster_fixture.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <map>
#include <string>

namespace {

class Optionen : public MitHauptfenster
{
  protected:
    // Goes through the main window's handler instead of calling lade_optionen, so the wiring
    // between the two windows is tested along. The result may be ignored at a second opening, as
    // it refers to the same object as before.
    Form2_ZVoptionen& oeffne()
    {
        f->zeige_optionen(nullptr, nullptr);
        verarbeite();
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // void. A failed opening is therefore recorded here, but the test runs on.
        EXPECT_TRUE(f->fenster_optionen->IsValid());
        return *f->fenster_optionen;
    }
    // The cast gives null for anything but a QLineEdit, and the callers use the result at once, so
    // the text boxes must be backed by line edits.
    static QLineEdit* feld(WTextBox& box) { return qobject_cast<QLineEdit*>(qwidget(box)); }
    // As the user: empty the box, then type.
    static void tippe(WTextBox& box, const char* tasten)
    {
        QLineEdit* e = feld(box);
        // Backspace deletes the whole selection, so the box is truly empty before the first key.
        // The keys then arrive one at a time, and the window's check sees every state in between,
        // not just the finished text.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, tasten);
    }
    static void klicke(WWindow& w) { QTest::mouseClick(qwidget(w), Qt::LeftButton); }
};

// Sets the baseline the other tests lean on: two decimals in both boxes, sound on, Color and
// Deutsch ticked. A click on the sound box of a fresh window therefore switches it off.
TEST_F(Optionen, ohne_datei_gelten_die_standardwerte)
{
    Form2_ZVoptionen& o = oeffne();
    EXPECT_EQ(o.GetText(), "Zalvano Optionen");
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "2");
    EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), "2");
    EXPECT_TRUE(o.checkbox_sound->GetChecked());
    EXPECT_TRUE(o.checkbox_color_color->GetChecked());
    EXPECT_FALSE(o.checkbox_color_standard->GetChecked());
    EXPECT_TRUE(o.checkbox_sprache_deutsch->GetChecked());
    EXPECT_FALSE(o.checkbox_sprache_englisch->GetChecked());
    EXPECT_TRUE(o.cb_ok->GetEnabled());
    EXPECT_EQ(o.cb_ok->GetText(), "OK");
    EXPECT_EQ(o.cb_abbrechen->GetText(), "Abbrechen");
    EXPECT_EQ(o.label_nachkomma_ergebnis->GetText(), "Kommastellen des Ergebnis");
    EXPECT_EQ(hintergrund(o), (WColor{255, 255, 204}));
    // The first box has the focus right after opening, so the user can type without a click.
    EXPECT_EQ(qwidget(o)->focusWidget(), qwidget(*o.textb_nachkomma_parameter));
}

TEST_F(Optionen, erstes_ok_schreibt_die_neun_zeilen)
{
    Form2_ZVoptionen& o = oeffne();
    klicke(*o.cb_ok);
    EXPECT_TRUE(o.IsValid()) << "the close request is posted, not carried out at once";
    verarbeite();
    EXPECT_FALSE(o.IsValid());
    // The window object outlives the close, but its controls do not. A test that wants to look at
    // a box afterwards has to call oeffne() again first.
    EXPECT_EQ(o.cb_ok, nullptr);
    // In a file written from nothing, ergebnis= stands above parameter=. TippeKommastellen picks
    // its lines by these positions.
    EXPECT_EQ(zeilen_von(lies_datei("zalv.ini")),
              (std::vector<std::string>{"[KOMMA]", "ergebnis=2", "parameter=2", "[SOUND]", "effekt=1",
                                        "[COLOR]", "color=1", "[SPRACHE]", "deutsch=1"}));
}

// A settings file that cannot be replaced stays as it is; the user is told which and why, and the window
// stays open to try again.
TEST_F(Optionen, ok_auf_schreibgeschuetzte_einstellungen_meldet_und_bleibt_offen)
{
    // Differs from anything OK would write: three decimals and no other section. If the bytes are
    // the same afterwards, nothing was written.
    const std::string alt = "[KOMMA]\r\nparameter=3\r\n";
    {
        // Binary mode keeps the \r\n as given on every platform. The block closes the stream, so
        // the text is in the file before the permissions change and the window reads it.
        std::ofstream aus("zalv.ini", std::ios::binary);
        aus << alt;
    }
    // Replaces all permissions by read-only ones: the window can still load its values, but the
    // file counts as write-protected when OK wants to save.
    std::filesystem::permissions("zalv.ini", std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
    std::vector<std::string> meldungen;
    // Catches the message boxes, so no real one waits for a click. The lambda holds a reference to
    // the local meldungen, so the hook has to be taken out before the test function ends.
    WMessageBox::SetAbfang(
        [&](const WString& text, const WString&, WMessageBoxIcon) { meldungen.push_back(text); });
    Form2_ZVoptionen& o = oeffne();
    klicke(*o.cb_ok);
    verarbeite();
    // Taken out before the checks, with no ASSERT in between that could leave the function early
    // and keep a hook to a dead vector.
    WMessageBox::SetAbfang(nullptr);
    EXPECT_TRUE(o.IsValid());
    EXPECT_EQ(lies_datei("zalv.ini"), alt);
    EXPECT_EQ(f->text_der_speicherzeile(), "") << "told once, in the box of the window that asked";
    EXPECT_EQ(meldungen,
              std::vector<std::string>{"Die Datei \"zalv.ini\" konnte nicht gespeichert werden. Die "
                                       "Datei ist schreibgeschützt. Sie bleibt, wie sie war."});
}

TEST_F(Optionen, ok_schreibt_die_aenderungen_und_das_hauptfenster_uebernimmt_die_farbe)
{
    Form2_ZVoptionen& o = oeffne();
    tippe(*o.textb_nachkomma_parameter, "5");
    tippe(*o.textb_nachkomma_ergebnis, "10");
    // Sound starts ticked, so one click turns it off. The next two clicks hit the unticked half of
    // each pair and move the tick there.
    klicke(*o.checkbox_sound);
    klicke(*o.checkbox_color_standard);
    klicke(*o.checkbox_sprache_englisch);
    klicke(*o.cb_ok);
    verarbeite();
    // ASSERT, since the rest reads the saved file and opens the window anew; with the window still
    // open that would prove nothing.
    ASSERT_FALSE(o.IsValid());
    EXPECT_EQ(zeilen_von(lies_datei("zalv.ini")),
              (std::vector<std::string>{"[KOMMA]", "ergebnis=10", "parameter=5", "[SOUND]", "effekt=0",
                                        "[COLOR]", "color=0", "[SPRACHE]", "deutsch=0"}));

    // The main window shows the new colour once it is activated, which the test does by hand here.
    f->Activate();
    EXPECT_EQ(f->GetBackColor(), (WColor{212, 208, 200}));

    // Read back at the next opening, language included.
    oeffne();
    // Read through the old reference o: the second opening has filled the same object with new
    // controls.
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "5");
    EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), "10");
    EXPECT_FALSE(o.checkbox_sound->GetChecked());
    EXPECT_TRUE(o.checkbox_color_standard->GetChecked());
    EXPECT_FALSE(o.checkbox_color_color->GetChecked());
    EXPECT_TRUE(o.checkbox_sprache_englisch->GetChecked());
    EXPECT_FALSE(o.checkbox_sprache_deutsch->GetChecked());
    EXPECT_EQ(hintergrund(o), (WColor{212, 208, 200}));
}

TEST_F(Optionen, ok_ersetzt_die_zeilen_wo_sie_stehen)
{
    schreibe_datei("zalv.ini", "[COLOR]\r\ncolor=1\r\n[KOMMA]\r\nparameter=5\r\n");
    Form2_ZVoptionen& o = oeffne();
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "5");
    klicke(*o.cb_ok);
    verarbeite();
    // Existing lines keep their places, so [COLOR] stays first. The missing ergebnis= goes
    // directly under its heading, above the parameter=5 already there, and the missing sections
    // follow at the end.
    EXPECT_EQ(zeilen_von(lies_datei("zalv.ini")),
              (std::vector<std::string>{"[COLOR]", "color=1", "[KOMMA]", "ergebnis=2", "parameter=5",
                                        "[SOUND]", "effekt=1", "[SPRACHE]", "deutsch=1"}));
}

// One way to leave the window without OK.
struct Schliessweg
{
    const char* name;
    // A plain function pointer: the lambdas in the table capture nothing and so convert to it. The
    // one that needs the main window reaches it through the global hauptfenster.
    void (*schliesse)(Form2_ZVoptionen&);
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand beside the
// struct. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const Schliessweg& s, std::ostream* os)
{
    *os << s.name;
}

// WithParamInterface and not TestWithParam: the latter brings its own testing::Test base, and
// Optionen already has one.
class OptionenOhneSchreiben : public Optionen, public testing::WithParamInterface<Schliessweg>
{
};

TEST_P(OptionenOhneSchreiben, schreibt_nichts_und_vergisst_die_eingaben)
{
    // 4 and 3 are neither the default 2 nor the 7 typed below, so a 4 at the next opening can only
    // come from the untouched file.
    const std::string vorher = "[KOMMA]\r\nparameter=4\r\nergebnis=3\r\n";
    schreibe_datei("zalv.ini", vorher);
    Form2_ZVoptionen& o = oeffne();
    tippe(*o.textb_nachkomma_parameter, "7");
    klicke(*o.checkbox_sound);
    klicke(*o.checkbox_color_standard);
    GetParam().schliesse(o);
    verarbeite();
    EXPECT_FALSE(o.IsValid());
    EXPECT_EQ(lies_datei("zalv.ini"), vorher);

    oeffne();
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "4");
    // The file has no line for sound or colour, so the defaults must show again. An unticked box
    // here would be a click kept from the abandoned opening.
    EXPECT_TRUE(o.checkbox_sound->GetChecked());
    EXPECT_TRUE(o.checkbox_color_color->GetChecked());
}

// The third way does not touch the options window: opening the legend has to close it, and the
// input is dropped just as with the button.
INSTANTIATE_TEST_SUITE_P(
    Wege, OptionenOhneSchreiben,
    testing::Values(
        Schliessweg{"Abbrechen",
                    [](Form2_ZVoptionen& o) { QTest::mouseClick(qwidget(*o.cb_abbrechen), Qt::LeftButton); }},
        // The title bar's close box on this platform: it must act like "Abbrechen".
        Schliessweg{"Schliessfeld",
                    [](Form2_ZVoptionen& o) { QCoreApplication::postEvent(qwidget(o), new QCloseEvent); }},
        Schliessweg{"Menue_Legende",
                    [](Form2_ZVoptionen&) { hauptfenster->zeige_legende(nullptr, nullptr); }}));

// Neither the opening, which finds no file and shows defaults, nor the leaving may create one.
TEST_F(Optionen, abbrechen_ohne_datei_legt_keine_an)
{
    Form2_ZVoptionen& o = oeffne();
    klicke(*o.cb_abbrechen);
    verarbeite();
    EXPECT_FALSE(o.IsValid());
    EXPECT_FALSE(datei_da("zalv.ini"));
}

// --- the check of the decimal-places boxes -------------------------------------------------------------

struct Kuerzfall
{
    const char* text;
    const char* erwartet;
};

// The quotes make the empty text and the leading blank of " 15" visible in a failure message.
void PrintTo(const Kuerzfall& k, std::ostream* os)
{
    *os << '"' << k.text << '"';
}

// Needs no window: kuerze_kommastellen is tested as a function from text to text.
class KuerzeKommastellen : public testing::TestWithParam<Kuerzfall>
{
};

// The second call takes the first result as its input. "15" becomes "1", and "1" must stay "1", so
// a checked text can be checked again without losing more.
TEST_P(KuerzeKommastellen, ueber_zehn_bleibt_das_erste_zeichen)
{
    const std::string einmal = kuerze_kommastellen(GetParam().text);
    EXPECT_EQ(einmal, GetParam().erwartet);
    EXPECT_EQ(kuerze_kommastellen(einmal), einmal) << "the check is idempotent";
}

// What counts is the number at the start of the text, not its length: "010" is ten and stays,
// "12a" is twelve and becomes "1". What remains is the first character whatever it is, so " 15"
// leaves a blank and "+11" a plus sign. Negative numbers are not above ten and stay. The last row
// is too large for 64 bits and must still count as above ten.
INSTANTIATE_TEST_SUITE_P(Tabelle, KuerzeKommastellen,
                         testing::Values(Kuerzfall{"", ""}, Kuerzfall{"0", "0"}, Kuerzfall{"2", "2"},
                                         Kuerzfall{"10", "10"}, Kuerzfall{"11", "1"}, Kuerzfall{"15", "1"},
                                         Kuerzfall{"99", "9"}, Kuerzfall{"00", "00"}, Kuerzfall{"09", "09"},
                                         Kuerzfall{"007", "007"}, Kuerzfall{"010", "010"},
                                         Kuerzfall{"100", "1"}, Kuerzfall{"-1", "-1"},
                                         Kuerzfall{"-15", "-15"}, Kuerzfall{"abc", "abc"},
                                         Kuerzfall{"3x", "3x"}, Kuerzfall{"12a", "1"}, Kuerzfall{" 15", " "},
                                         Kuerzfall{"+11", "+"}, Kuerzfall{"99999999999999999999", "9"}));

// The same limit as above, but typed key by key into the real boxes, where other characters than
// digits are dropped as well.
struct Tippfall
{
    const char* tasten;
    const char* erwartet;
    // Cursor position after the last key. It stands behind the remaining text: after "99" the box
    // holds "9" with the cursor at 1, so the next key is appended.
    int caret;
};

void PrintTo(const Tippfall& t, std::ostream* os)
{
    *os << t.tasten;
}

class TippeKommastellen : public Optionen, public testing::WithParamInterface<Tippfall>
{
};

TEST_P(TippeKommastellen, in_beide_felder)
{
    Form2_ZVoptionen& o = oeffne();
    for (WTextBox* box : {o.textb_nachkomma_parameter.get(), o.textb_nachkomma_ergebnis.get()}) {
        tippe(*box, GetParam().tasten);
        EXPECT_EQ(box->GetText(), GetParam().erwartet);
        EXPECT_EQ(box->GetCaretPosition(), GetParam().caret);
    }
    // Both boxes hold the same text by now, so one expected value decides: OK is free as soon as
    // neither is empty.
    EXPECT_EQ(o.cb_ok->GetEnabled(), std::string(GetParam().erwartet) != "");
    // For "x" and the empty input there is nothing to save, and the test ends here.
    if (!o.cb_ok->GetEnabled()) return;
    klicke(*o.cb_ok);
    verarbeite();
    const auto zeilen = zeilen_von(lies_datei("zalv.ini"));
    // No file existed before, so the order is that of a fresh one: heading, ergebnis=, parameter=.
    EXPECT_EQ(zeilen.at(1), std::string("ergebnis=") + GetParam().erwartet);
    EXPECT_EQ(zeilen.at(2), std::string("parameter=") + GetParam().erwartet);
}

// "123" shows the check at work on each key: "1" stays, "12" is cut to "1", the 3 makes it "13",
// and that is cut to "1" again. "-5" gives "5" because the minus never gets in. "09" is nine and
// keeps both characters.
INSTANTIATE_TEST_SUITE_P(Tabelle, TippeKommastellen,
                         testing::Values(Tippfall{"11", "1", 1}, Tippfall{"10", "10", 2},
                                         Tippfall{"0", "0", 1}, Tippfall{"09", "09", 2},
                                         Tippfall{"99", "9", 1}, Tippfall{"3", "3", 1},
                                         Tippfall{"1a", "1", 1}, Tippfall{"-5", "5", 1}, Tippfall{"x", "", 0},
                                         Tippfall{"123", "1", 1}, Tippfall{"", "", 0}));

struct Dateiwert
{
    const char* in_der_datei;
    const char* gezeigt;
};

// Turned into a std::string first, because GoogleTest prints a bare const char* with its address.
// The string comes out quoted, with line breaks escaped.
void PrintTo(const Dateiwert& d, std::ostream* os)
{
    *os << testing::PrintToString(std::string(d.in_der_datei));
}

class ErgebnisstellenAusDerDatei : public Optionen, public testing::WithParamInterface<Dateiwert>
{
};

// The window shows what the formulas compute with, so that OK does not store another value.
TEST_P(ErgebnisstellenAusDerDatei, zeigt_den_wert_mit_dem_gerechnet_wird)
{
    schreibe_datei("zalv.ini",
                   std::string("[KOMMA]\r\nparameter=2\r\nergebnis=") + GetParam().in_der_datei + "\r\n");
    Form2_ZVoptionen& o = oeffne();
    EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), GetParam().gezeigt);
    // Reads the file a second time without the window, by the functions that give the decimals for
    // computing. Both ways are held against the same column, so they cannot drift apart unnoticed.
    EXPECT_EQ(std::to_string(kommastellen_aus(lese_geltende_einstellungen("zalv.ini")).ergebnis),
              GetParam().gezeigt);
}

// The same for the decimals of the parameter boxes.
TEST_P(ErgebnisstellenAusDerDatei, parameterstellen_zeigen_den_wert_mit_dem_gerechnet_wird)
{
    schreibe_datei("zalv.ini",
                   std::string("[KOMMA]\r\nergebnis=2\r\nparameter=") + GetParam().in_der_datei + "\r\n");
    Form2_ZVoptionen& o = oeffne();
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), GetParam().gezeigt);
    EXPECT_EQ(std::to_string(kommastellen_aus(lese_geltende_einstellungen("zalv.ini")).parameter),
              GetParam().gezeigt);
}

// Values from the file are brought into 0 to 10, unlike typed ones: a stored 11 shows as 10, while
// typing 11 leaves 1. Reading stops at the first character that is no digit, so "3abc" is 3 and
// "abc" is 0. An empty value is not zero but counts as missing and gives the default 2.
INSTANTIATE_TEST_SUITE_P(Tabelle, ErgebnisstellenAusDerDatei,
                         testing::Values(Dateiwert{"3", "3"}, Dateiwert{"10", "10"}, Dateiwert{"11", "10"},
                                         Dateiwert{"12", "10"}, Dateiwert{"999", "10"}, Dateiwert{"-1", "0"},
                                         Dateiwert{"-2147483648", "0"}, Dateiwert{"3abc", "3"},
                                         Dateiwert{"abc", "0"}, Dateiwert{" 4", "4"}, Dateiwert{"007", "7"},
                                         Dateiwert{"", "2"}));

TEST_F(Optionen, ein_leeres_feld_sperrt_ok)
{
    Form2_ZVoptionen& o = oeffne();
    tippe(*o.textb_nachkomma_ergebnis, "");
    EXPECT_FALSE(o.cb_ok->GetEnabled());
    klicke(*o.cb_ok);
    // The click above is stopped by the disabled button. The direct call goes past the button and
    // shows that the handler itself refuses an empty box.
    o.bestaetige_optionen(nullptr, nullptr);
    verarbeite();
    EXPECT_TRUE(o.IsValid());
    EXPECT_FALSE(datei_da("zalv.ini"));
    // One digit is enough to free OK again, without reopening the window.
    QTest::keyClicks(feld(*o.textb_nachkomma_ergebnis), "4");
    EXPECT_TRUE(o.cb_ok->GetEnabled());
}

TEST_F(Optionen, eingefuegter_text_behaelt_nur_ziffern)
{
    Form2_ZVoptionen& o = oeffne();
    QLineEdit* e = feld(*o.textb_nachkomma_parameter);
    // insert() replaces the selection. Without it the default "2" would stay in the box beside the
    // pasted text.
    e->selectAll();
    e->insert("-7"); // as a paste: the user's edit
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "7");
}

// --- what an opening reads ------------------------------------------------------------------------------

struct Lesefall
{
    // The whole content of the file. The rows end their lines with \n alone, other tests with
    // \r\n, so the reading has to cope with both.
    const char* datei;
    const char* parameter;
    const char* ergebnis;
    // farbdesign means Color is ticked and deutsch that Deutsch is ticked; when false, the other
    // box of the pair must be. ok tells whether the OK button is enabled.
    bool sound, farbdesign, deutsch, ok;
};

void PrintTo(const Lesefall& l, std::ostream* os)
{
    *os << testing::PrintToString(std::string(l.datei));
}

class LeseOptionen : public Optionen, public testing::WithParamInterface<Lesefall>
{
};

TEST_P(LeseOptionen, zeigt_die_werte_der_datei)
{
    const Lesefall& l = GetParam();
    schreibe_datei("zalv.ini", l.datei);
    Form2_ZVoptionen& o = oeffne();
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), l.parameter);
    EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), l.ergebnis);
    EXPECT_EQ(o.checkbox_sound->GetChecked(), l.sound);
    EXPECT_EQ(o.checkbox_color_color->GetChecked(), l.farbdesign);
    EXPECT_EQ(o.checkbox_color_standard->GetChecked(), !l.farbdesign);
    EXPECT_EQ(o.checkbox_sprache_deutsch->GetChecked(), l.deutsch);
    EXPECT_EQ(o.checkbox_sprache_englisch->GetChecked(), !l.deutsch);
    EXPECT_EQ(o.cb_ok->GetEnabled(), l.ok);
}

// The two switches read numbers differently. Any number but 0 turns the sound on, so effekt=7 is
// ticked; only 1 means Color, so color=2 shows Standard. Text without a leading number counts as
// 0, an empty value as the default, and " 1x" as 1.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, LeseOptionen,
    testing::Values(Lesefall{"", "2", "2", true, true, true, true},
                    Lesefall{"[KOMMA]\nparameter=15\nergebnis=10\n", "10", "10", true, true, true, true},
                    Lesefall{"[KOMMA]\nparameter=007\nergebnis=-1\n", "7", "0", true, true, true, true},
                    Lesefall{"[KOMMA]\nparameter=abc\n", "0", "2", true, true, true, true},
                    Lesefall{"[SOUND]\neffekt=\n", "2", "2", true, true, true, true},
                    Lesefall{"[SOUND]\neffekt=0\n", "2", "2", false, true, true, true},
                    Lesefall{"[SOUND]\neffekt=abc\n", "2", "2", false, true, true, true},
                    Lesefall{"[SOUND]\neffekt=7\n", "2", "2", true, true, true, true},
                    Lesefall{"[COLOR]\ncolor=0\n", "2", "2", true, false, true, true},
                    Lesefall{"[COLOR]\ncolor=2\n", "2", "2", true, false, true, true},
                    Lesefall{"[COLOR]\ncolor= 1x\n", "2", "2", true, true, true, true},
                    Lesefall{"[SPRACHE]\ndeutsch=0\n", "2", "2", true, true, false, true},
                    Lesefall{"[SPRACHE]\ndeutsch=1\n", "2", "2", true, true, true, true}));

struct Farbfall
{
    const char* wert;
    // False when the window sets no colour of its own and keeps that of the application's palette;
    // farbe is then not looked at.
    bool gesetzt;
    WColor farbe;
};

void PrintTo(const Farbfall& f, std::ostream* os)
{
    *os << testing::PrintToString(std::string(f.wert));
}

class FarbeOptionen : public Optionen, public testing::WithParamInterface<Farbfall>
{
};

TEST_P(FarbeOptionen, hintergrund_nach_farbmodus)
{
    schreibe_datei("zalv.ini", std::string("[COLOR]\ncolor=") + GetParam().wert + "\n");
    Form2_ZVoptionen& o = oeffne();
    if (GetParam().gesetzt)
        EXPECT_EQ(hintergrund(o), GetParam().farbe);
    else
        EXPECT_EQ(hintergrund(o), (WColor{QApplication::palette().color(QPalette::Window).red(),
                                          QApplication::palette().color(QPalette::Window).green(),
                                          QApplication::palette().color(QPalette::Window).blue()}));
}

// Here 2 is not the same as 0, though both tick Standard: 0 gives the fixed grey, 2 and -1 leave
// the palette's colour. "abc" reads as 0 and so gets the grey, an empty value the default's
// yellow.
INSTANTIATE_TEST_SUITE_P(Tabelle, FarbeOptionen,
                         testing::Values(Farbfall{"1", true, {255, 255, 204}},
                                         Farbfall{"", true, {255, 255, 204}},
                                         Farbfall{"0", true, {212, 208, 200}},
                                         Farbfall{"abc", true, {212, 208, 200}}, Farbfall{"2", false, {}},
                                         Farbfall{"-1", false, {}}));

// With one window OK writes all five values as the window shows them, each where its line stands, a value
// the window can only show as its nearest choice included: "color=2" shows "Standard" and is stored as 0,
// whether the user clicked "Standard" or not. The bytes are written by hand from the line-list format.
TEST_F(Optionen, ok_schreibt_die_fuenf_werte_wie_das_fenster_sie_zeigt)
{
    const std::string vorher = "[COLOR]\r\ncolor=2\r\n[SOUND]\r\neffekt=7\r\n[KOMMA]\r\nergebnis=99\r\n";
    for (const bool standard_geklickt : {false, true}) {
        SCOPED_TRACE(standard_geklickt ? "Standard geklickt" : "nichts geklickt");
        // Written anew for each round, because the OK of the first has already turned color=2 into
        // color=0.
        schreibe_datei("zalv.ini", vorher);
        Form2_ZVoptionen& o = oeffne();
        EXPECT_TRUE(o.checkbox_color_standard->GetChecked());
        EXPECT_TRUE(o.checkbox_sound->GetChecked());
        EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), "10");
        // Standard is ticked already, so this click changes nothing on the screen, and the file
        // must come out the same in both rounds.
        if (standard_geklickt) klicke(*o.checkbox_color_standard);
        klicke(*o.cb_ok);
        verarbeite();
        EXPECT_FALSE(o.IsValid());
        // Exact bytes: parameter= is new and goes directly under its heading, the new section
        // follows after an empty line, and the last line has no line end.
        EXPECT_EQ(lies_datei("zalv.ini"),
                  "[COLOR]\r\ncolor=0\r\n[SOUND]\r\neffekt=1\r\n[KOMMA]\r\nparameter=2\r\n"
                  "ergebnis=10\r\n\r\n[SPRACHE]\r\ndeutsch=1");
    }

    // The file now holds color=0. Choosing Color has to bring it back to 1, so the stored value
    // does follow a real change.
    Form2_ZVoptionen& wieder = oeffne();
    klicke(*wieder.checkbox_color_color);
    klicke(*wieder.cb_ok);
    verarbeite();
    EXPECT_EQ(lese_ini_wert("zalv.ini", "[COLOR]", "color="), "1");
}

// --- pairs and reachability ----------------------------------------------------------------------------

TEST_F(Optionen, jedes_paar_hat_genau_ein_haekchen)
{
    Form2_ZVoptionen& o = oeffne();
    struct Paar
    {
        WCheckBox *a, *b;
    };
    // The box ticked by default comes first in each pair, which the ASSERT at the start of the
    // loop requires.
    for (Paar p : {Paar{o.checkbox_color_color.get(), o.checkbox_color_standard.get()},
                   Paar{o.checkbox_sprache_deutsch.get(), o.checkbox_sprache_englisch.get()}}) {
        ASSERT_TRUE(p.a->GetChecked());
        klicke(*p.a); // the ticked one stays ticked
        EXPECT_TRUE(p.a->GetChecked());
        EXPECT_FALSE(p.b->GetChecked());
        klicke(*p.b);
        EXPECT_FALSE(p.a->GetChecked());
        EXPECT_TRUE(p.b->GetChecked());
        klicke(*p.a);
        EXPECT_TRUE(p.a->GetChecked());
        EXPECT_FALSE(p.b->GetChecked());
    }
    // The sound box toggles on its own.
    klicke(*o.checkbox_sound);
    EXPECT_FALSE(o.checkbox_sound->GetChecked());
    klicke(*o.checkbox_sound);
    EXPECT_TRUE(o.checkbox_sound->GetChecked());
}

TEST_F(Optionen, jedes_steuerelement_ist_sichtbar_und_frei)
{
    Form2_ZVoptionen& o = oeffne();
    const WRect klient = o.GetClientRectangle();
    // Listed by hand: a control added to the window is checked for place and overlap only once it
    // is entered here.
    const std::vector<WWindow*> alle = {o.textb_nachkomma_parameter.get(),
                                        o.textb_nachkomma_ergebnis.get(),
                                        o.checkbox_sound.get(),
                                        o.checkbox_color_color.get(),
                                        o.checkbox_color_standard.get(),
                                        o.cb_ok.get(),
                                        o.cb_abbrechen.get(),
                                        o.label_einstellen_nachkomma.get(),
                                        o.label_nachkomma_parameter.get(),
                                        o.label_nachkomma_ergebnis.get(),
                                        o.label_einstellung_sound.get(),
                                        o.label_sound_effekt.get(),
                                        o.label_color_color.get(),
                                        o.label_color_standard.get(),
                                        o.label_color.get(),
                                        o.label_sprache.get(),
                                        o.checkbox_sprache_deutsch.get(),
                                        o.checkbox_sprache_englisch.get(),
                                        o.label_sprache_deutsch.get(),
                                        o.label_sprache_englisch.get()};
    for (WWindow* w : alle) {
        SCOPED_TRACE(w->GetName());
        const WRect r = w->GetRectangle();
        EXPECT_TRUE(w->GetVisible());
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.left + r.width, klient.width);
        EXPECT_LE(r.top + r.height, klient.height);
        // Every text fits its label.
        if (auto* l = dynamic_cast<WLabel*>(w)) {
            // Compares the width the text needs in the label's font with the width the label has,
            // so a longer caption or another font can make this fail.
            EXPECT_LE(qwidget(*l)->sizeHint().width(), r.width) << l->GetText();
        }
        for (WWindow* v : alle) {
            if (v == w) continue;
            const WRect s = v->GetRectangle();
            // Two rectangles are apart when one ends before the other begins, across or down.
            // Touching edges are allowed: left 10 and width 20 end at 30, so a neighbour at 30 is
            // free and one at 29 overlaps.
            const bool frei = r.left + r.width <= s.left || s.left + s.width <= r.left ||
                              r.top + r.height <= s.top || s.top + s.height <= r.top;
            EXPECT_TRUE(frei) << "overlaps " << v->GetName();
        }
    }
}

TEST_F(Optionen, leertaste_auf_einem_kasten_waehlt_ihn)
{
    Form2_ZVoptionen& o = oeffne();
    QTest::keyClick(qwidget(*o.checkbox_color_standard), Qt::Key_Space);
    EXPECT_TRUE(o.checkbox_color_standard->GetChecked());
    EXPECT_FALSE(o.checkbox_color_color->GetChecked());
    // Tab moves in member order: from the last colour box to the OK button.
    QWidget* w = qwidget(*o.checkbox_color_standard);
    // The focus chain also holds widgets that Tab skips, so this asks for more than the next stop:
    // no other widget may stand between the two.
    EXPECT_EQ(w->nextInFocusChain(), qwidget(*o.cb_ok));
}

TEST_F(Optionen, zweites_oeffnen_aendert_nichts)
{
    Form2_ZVoptionen& o = oeffne();
    tippe(*o.textb_nachkomma_parameter, "8");
    // Loading a window that is already open is refused with false and leaves the typed 8 alone.
    // The menu's route, tried next, must do the same.
    EXPECT_FALSE(lade_optionen(o, f));
    f->zeige_optionen(nullptr, nullptr);
    verarbeite();
    EXPECT_TRUE(o.IsValid());
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "8");
}

// The captions as the opened window shows them, word for word: the title, every label and both buttons; the
// tick boxes carry none of their own, their labels stand beside them.
TEST_F(Optionen, beschriftungen_stehen_wie_geschrieben)
{
    const std::map<std::string, std::string> erwartet = {
        {"Titel", "Zalvano Optionen"},
        {"label_einstellen_nachkomma", "Setzen der Kommastellen"},
        {"label_nachkomma_parameter", "Kommastellen der Parameter"},
        {"label_nachkomma_ergebnis", "Kommastellen des Ergebnis"},
        {"label_einstellung_sound", "Sound"},
        {"label_sound_effekt", "Effekt"},
        {"label_color", "Design"},
        {"label_color_color", "Color"},
        {"label_color_standard", "Standard"},
        {"label_sprache", "Sprache"},
        {"label_sprache_deutsch", "Deutsch"},
        {"label_sprache_englisch", "Englisch"},
        {"cb_ok", "OK"},
        {"cb_abbrechen", "Abbrechen"},
    };
    QWidget* w = qwidget(oeffne());
    std::map<std::string, std::string> gezeigt = {{"Titel", w->windowTitle().toStdString()}};
    // Labels without an object name are passed over; a named one must appear in the table above.
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty()) gezeigt[l->objectName().toStdString()] = l->text().toStdString();
    for (const QPushButton* k : w->findChildren<QPushButton*>())
        gezeigt[k->objectName().toStdString()] = k->text().toStdString();
    // Looking up a name the window lacks adds it with an empty text. A missing caption thus fails
    // here, and the count afterwards can only differ by captions the table does not know.
    for (const auto& [name, text] : erwartet)
        EXPECT_EQ(gezeigt[name], text) << name;
    EXPECT_EQ(gezeigt.size(), erwartet.size()) << "a caption more than the table holds";
    for (const QCheckBox* k : w->findChildren<QCheckBox*>())
        EXPECT_EQ(k->text().toStdString(), "") << k->objectName().toStdString();
}

} // namespace
