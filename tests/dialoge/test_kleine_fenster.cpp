/*
 * Runs the main window's four small windows (options, help, information, legend) through opening,
 * closing, placing, colouring and their contents. Tests open a window either directly with its
 * lade_ function, which leaves the others alone, or through the main window's zeige_ handlers,
 * which may close some of them. Closing takes effect only when the message loop runs, so
 * verarbeite() has to stand between a close and any check that the window is gone. The colour
 * tests put a zalv.ini in place first, because a window reads its scheme while it opens.
 */
#include "dialogs/kleine_fenster.h"
#include "framework/texte/texttabelle.h"
#include "wclass/qt/wbitmap_qt.h"
#include "wclass/wbitmapressourcen.h"

#include "tests/dialoge/hauptfenster_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>

#include <functional>

namespace {

// The window objects exist whether or not their windows are open, so a closed one can still be
// asked through its pointer; IsValid() tells the two states apart.
class KleineFenster : public MitHauptfenster
{
  public:
    // Public, since the free PrintTo below has to name the type.
    struct Offen
    {
        // offen() and the Menuebefehl test fill these by position. Four bools in a row convert
        // silently, so a changed order here must be repeated in both places.
        bool optionen, hilfe, info, legende;
        bool operator==(const Offen&) const = default;
    };
    Offen offen() const
    {
        return {f->fenster_optionen->IsValid(), f->fenster_hilfe->IsValid(), f->fenster_info->IsValid(),
                f->fenster_legende->IsValid()};
    }

  protected:
    // Goes past the menu handlers on purpose: they close other windows, and the wanted starting
    // state would never come about. An empty name matches none of the four, so all of them open.
    void oeffne_ausser(const std::string& ausser)
    {
        if (ausser != "optionen") lade_optionen(*f->fenster_optionen, f);
        if (ausser != "hilfe") lade_hilfe(*f->fenster_hilfe, f);
        if (ausser != "info") lade_info(*f->fenster_info, f);
        if (ausser != "legende") lade_legende(*f->fenster_legende, f);
    }
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failed comparison would show raw bytes instead of the four states.
void PrintTo(const KleineFenster::Offen& o, std::ostream* os)
{
    *os << "optionen " << o.optionen << " hilfe " << o.hilfe << " info " << o.info << " legende "
        << o.legende;
}

// One menu command with the state it must leave behind. The field fenster names the command's own
// window in the spelling oeffne_ausser compares with; a misspelt name would open all four in both
// rounds.
struct Befehlsfall
{
    const char* name;
    bool (Form1_Zalvano::*befehl)(WObject*, WEventData*);
    const char* fenster;
    bool optionen, hilfe, info, legende; // open afterwards
};

// GCC's vptr check, on a call through a pointer to member written inside the fixture's test body, takes a
// wrong address for the fixture and reports an object of the wrong type (a fault of the compiler). The call
// is sound: made here, outside the fixture, with the check off for this one function.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((no_sanitize("vptr")))
#endif
bool
rufe_befehl(Form1_Zalvano& f, bool (Form1_Zalvano::*befehl)(WObject*, WEventData*))
{
    return (f.*befehl)(nullptr, nullptr);
}

void PrintTo(const Befehlsfall& b, std::ostream* os)
{
    *os << b.name;
}

class Menuebefehl : public KleineFenster, public testing::WithParamInterface<Befehlsfall>
{
};

// The same end state is expected from both starting states. For Hilfe, the first round starts with
// options, information and legend open and the second with help open too; both must end with only
// information closed.
TEST_P(Menuebefehl, schliesst_die_anderen_wie_vorgesehen)
{
    const Befehlsfall& b = GetParam();
    const Offen erwartet{b.optionen, b.hilfe, b.info, b.legende};
    // Once with its own window closed, once with all four open.
    for (bool selbst_offen : {false, true}) {
        SCOPED_TRACE(selbst_offen ? "all open" : "own window closed");
        oeffne_ausser(selbst_offen ? "" : b.fenster);
        verarbeite();
        rufe_befehl(*f, b.befehl);
        // The handler's close requests are still waiting in the queue here; without this call the
        // windows it closes would still count as open.
        verarbeite();
        EXPECT_EQ(offen(), erwartet);
        // Leaves nothing open, so that the second round starts from a known state. Only valid
        // windows get Close(), because which of them are open depends on the command.
        for (WForm* w : std::initializer_list<WForm*>{f->fenster_optionen, f->fenster_hilfe, f->fenster_info,
                                                      f->fenster_legende})
            if (w->IsValid()) w->Close();
        verarbeite();
        EXPECT_EQ(offen(), (Offen{false, false, false, false}));
    }
}

// Help closes only the information window, the legend closes options and information, options
// closes the other three, and information closes options and help. The name of a case becomes part
// of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Menuebefehl,
    testing::Values(
        Befehlsfall{"Hilfe", &Form1_Zalvano::zeige_hilfe, "hilfe", true, true, false, true},
        Befehlsfall{"Legende", &Form1_Zalvano::zeige_legende, "legende", false, true, false, true},
        Befehlsfall{"Optionen", &Form1_Zalvano::zeige_optionen, "optionen", true, false, false, false},
        Befehlsfall{"Info", &Form1_Zalvano::zeige_info, "info", false, false, true, true}),
    [](const testing::TestParamInfo<Befehlsfall>& i) { return std::string(i.param.name); });

// --- closing through the window's own button, and the close box ------------------------------------------

struct Schliessfall
{
    const char* name;
    // The windows have different types, so small functions reach the window, its button and its
    // loader. They take the main window as an argument because the table is built before any
    // fixture has made one.
    std::function<WModelessDialog&(Form1_Zalvano&)> fenster;
    std::function<WCommandButton*(Form1_Zalvano&)> knopf;
    std::function<bool(Form1_Zalvano&)> oeffne;
};

void PrintTo(const Schliessfall& s, std::ostream* os)
{
    *os << s.name;
}

class Schliessen : public KleineFenster, public testing::WithParamInterface<Schliessfall>
{
};

// Round 0 closes with the button, round 1 with a posted close event, as the close box would. The
// second round also shows that a closed window can be opened again.
TEST_P(Schliessen, knopf_und_schliessfeld_schliessen_erst_aus_der_nachrichtenschleife)
{
    const Schliessfall& s = GetParam();
    WModelessDialog& w = s.fenster(*f);
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(s.oeffne(*f));
        // The loader returns false for a window that is already open.
        EXPECT_FALSE(s.oeffne(*f)) << "an open window is not made twice";
        // Fetched anew in each round: the button is deleted on closing, and a pointer kept from
        // round 0 would dangle.
        WCommandButton* knopf = s.knopf(*f);
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->GetText(), "Schließen");
        if (runde == 0)
            QTest::mouseClick(qwidget(*knopf), Qt::LeftButton);
        else
            QCoreApplication::postEvent(qwidget(w), new QCloseEvent);
        // Still valid right after the click, since the click only asks for the close. The button
        // is thus not deleted while its own click is being handled.
        EXPECT_TRUE(w.IsValid());
        verarbeite();
        EXPECT_FALSE(w.IsValid());
        EXPECT_EQ(s.knopf(*f), nullptr) << "the controls are deleted with the window";
    }
    EXPECT_TRUE(f->IsValid()) << "closing a small window never ends the program";
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, Schliessen,
    testing::Values(Schliessfall{"Hilfe",
                                 [](Form1_Zalvano& h) -> WModelessDialog& { return *h.fenster_hilfe; },
                                 [](Form1_Zalvano& h) { return h.fenster_hilfe->cb_abbrechen.get(); },
                                 [](Form1_Zalvano& h) { return lade_hilfe(*h.fenster_hilfe, &h); }},
                    Schliessfall{"Info", [](Form1_Zalvano& h) -> WModelessDialog& { return *h.fenster_info; },
                                 [](Form1_Zalvano& h) { return h.fenster_info->cb_abbrechen.get(); },
                                 [](Form1_Zalvano& h) { return lade_info(*h.fenster_info, &h); }},
                    Schliessfall{"Legende",
                                 [](Form1_Zalvano& h) -> WModelessDialog& { return *h.fenster_legende; },
                                 [](Form1_Zalvano& h) { return h.fenster_legende->cb_abbrechen.get(); },
                                 [](Form1_Zalvano& h) { return lade_legende(*h.fenster_legende, &h); }}),
    [](const testing::TestParamInfo<Schliessfall>& i) { return std::string(i.param.name); });

// The main window goes while its four small windows are open. TearDown calls
// loesche_hauptfenster() once more, so that function has to accept that nothing is left to delete.
TEST_F(KleineFenster, hauptfenster_endet_mit_offenen_kleinen_fenstern)
{
    oeffne_ausser("");
    verarbeite();
    loesche_hauptfenster();
    verarbeite();
    EXPECT_EQ(hauptfenster, nullptr);
}

TEST_F(KleineFenster, zentriert_ueber_dem_hauptfenster_im_arbeitsbereich)
{
    f->SetRectangle({0, 0, 700, 500});
    // The upper left corner of the work area is the case where centring can give a negative
    // position: a help window 800 wide would land at (700 - 800) / 2 = -50 and must stop at 0.
    lade_hilfe(*f->fenster_hilfe, f);
    WRect h = f->fenster_hilfe->GetRectangle();
    // Centred over the owner as far as the work area lets it: the left and top edges stop at 0.
    EXPECT_EQ(h.left, std::max(0, (700 - h.width) / 2));
    EXPECT_EQ(h.top, std::max(0, (500 - h.height) / 2));
    // Here the centre lies at 800, 600. In the fixture's work area of 1280 by 1024 a window up to
    // 960 wide and 848 high fits around it, so the plain formula holds without a limit.
    f->SetRectangle({400, 300, 800, 600});
    // Help is still open from the first half, so the handler makes no second window but moves the
    // open one over the owner's new place.
    f->zeige_hilfe(nullptr, nullptr);
    h = f->fenster_hilfe->GetRectangle();
    EXPECT_EQ(h.left, 400 + (800 - h.width) / 2);
    EXPECT_EQ(h.top, 300 + (600 - h.height) / 2);
}

// --- colour schemes ------------------------------------------------------------------------------------

struct Farbfall
{
    // The whole content of zalv.ini, or nullptr to write no file.
    const char* datei;
    int modus; // what the window reads
};

void PrintTo(const Farbfall& f, std::ostream* os)
{
    *os << (f.datei ? testing::PrintToString(std::string(f.datei)) : "no file");
}

class Farbschema : public KleineFenster, public testing::WithParamInterface<Farbfall>
{
  protected:
    static WColor standard()
    {
        const QColor c = QApplication::palette().color(QPalette::Window);
        return {c.red(), c.green(), c.blue()};
    }
    // Schemes 1 and 0 have fixed colours. With another number the window keeps its own default,
    // passed as sonst: 192, 192, 192 for help and the application's palette colour for information
    // and legend.
    static WColor erwartet(int modus, WColor sonst)
    {
        return modus == 1 ? WColor{255, 255, 204} : modus == 0 ? WColor{212, 208, 200} : sonst;
    }
};

TEST_P(Farbschema, jedes_kleine_fenster_liest_die_farbe_beim_oeffnen)
{
    if (GetParam().datei) schreibe_datei("zalv.ini", GetParam().datei);
    const int modus = GetParam().modus;

    lade_hilfe(*f->fenster_hilfe, f);
    Form3_ZVhilfe& h = *f->fenster_hilfe;
    EXPECT_EQ(h.farbmodus, modus);
    EXPECT_EQ(hintergrund(h), erwartet(modus, {192, 192, 192}));
    // The text box and the labels keep their own colours in every scheme.
    EXPECT_EQ(qwidget(*h.h_rtb_1)->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(qwidget(*h.h_rtb_1)->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(qwidget(*h.h_label_email)->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    lade_info(*f->fenster_info, f);
    Form4_ZVinfo& i = *f->fenster_info;
    EXPECT_EQ(hintergrund(i), erwartet(modus, standard()));
    // Only scheme 0 takes bitmap 109; numbers without a scheme, such as 2 or -1, get 108 just as
    // scheme 1 does.
    EXPECT_EQ(i.logo, modus == 0 ? 109 : 108);
    EXPECT_EQ(zuQImage(i.pictb_1->GetBitmap()), zuQImage(lade_bitmap(i.logo)));
    EXPECT_EQ(qwidget(*i.label_1)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(qwidget(*i.label_2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    lade_legende(*f->fenster_legende, f);
    EXPECT_EQ(f->fenster_legende->farbmodus, modus);
    EXPECT_EQ(hintergrund(*f->fenster_legende), erwartet(modus, standard()));
}

// A missing file, key or value gives 1. Otherwise the leading number counts: " 1" and "1x" read as
// 1, "abc" has no number and reads as 0, and 2 and -1 pass through without being forced into a
// known scheme.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Farbschema,
    testing::Values(Farbfall{nullptr, 1}, Farbfall{"[COLOR]\n", 1}, Farbfall{"[COLOR]\ncolor=\n", 1},
                    Farbfall{"[COLOR]\ncolor=1\n", 1}, Farbfall{"[COLOR]\ncolor= 1\n", 1},
                    Farbfall{"[COLOR]\ncolor=1x\n", 1}, Farbfall{"[COLOR]\ncolor=0\n", 0},
                    Farbfall{"[COLOR]\ncolor=abc\n", 0}, Farbfall{"[COLOR]\ncolor=2\n", 2},
                    Farbfall{"[COLOR]\ncolor=-1\n", -1}));

TEST_F(KleineFenster, eine_neue_farbe_gilt_ab_dem_naechsten_oeffnen)
{
    // Opened before a settings file is written, so it takes scheme 1; the file written next must
    // not recolour the open window.
    lade_legende(*f->fenster_legende, f);
    schreibe_datei("zalv.ini", "[COLOR]\ncolor=0\n");
    EXPECT_EQ(hintergrund(*f->fenster_legende), (WColor{255, 255, 204}));
    f->fenster_legende->Close();
    // Needed before loading again: until the close is delivered the window counts as open, and the
    // loader would leave it as it is, in the old colour.
    verarbeite();
    lade_legende(*f->fenster_legende, f);
    EXPECT_EQ(hintergrund(*f->fenster_legende), (WColor{212, 208, 200}));
}

// --- help ------------------------------------------------------------------------------------------------

TEST_F(KleineFenster, hilfe_zeigt_die_bedienung)
{
    f->zeige_hilfe(nullptr, nullptr);
    Form3_ZVhilfe& h = *f->fenster_hilfe;
    ASSERT_TRUE(h.IsValid());
    EXPECT_EQ(h.GetText(), "Zalvano Programmhilfe");
    const WString text = h.h_rtb_1->GetText();
    EXPECT_EQ(text, hilfetext());
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(qwidget(*h.h_rtb_1))->isReadOnly());
    EXPECT_EQ(h.h_label_homepage->GetText(), Texttabelle::hilfe_homepage);
    EXPECT_EQ(h.h_label_email->GetText(), Texttabelle::hilfe_email);
    EXPECT_TRUE(qwidget(*h.h_label_homepage)->font().underline());

    // The structure: heading, three paragraphs, empty line, OPTIONEN, a paragraph, empty line, SUCHFUNKTION,
    // a paragraph, and no carriage returns.
    std::vector<std::string> zeilen;
    // Splits by hand because zeilen_von drops empty lines, and here their positions 4 and 7 are
    // part of what is checked. "a\n\nb" gives "a", "" and "b"; the piece after the last line feed
    // is stored before the loop ends.
    for (size_t anfang = 0;;) {
        const size_t ende = text.find('\n', anfang);
        zeilen.push_back(text.substr(anfang, ende == WString::npos ? WString::npos : ende - anfang));
        if (ende == WString::npos) break;
        anfang = ende + 1;
    }
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[0], "BEDIENUNG");
    EXPECT_EQ(zeilen[4], "");
    EXPECT_EQ(zeilen[5], "OPTIONEN");
    EXPECT_EQ(zeilen[7], "");
    EXPECT_EQ(zeilen[8], "SUCHFUNKTION");
    EXPECT_EQ(text.find('\r'), WString::npos);
    EXPECT_NE(zeilen[1].find("(Doppelklick links oder Leertaste)"), std::string::npos);
    EXPECT_NE(zeilen[2].find("(grünes Häkchen)"), std::string::npos);
    EXPECT_NE(zeilen[2].find("'blättern'"), std::string::npos);
    EXPECT_NE(zeilen[2].find("<< und >>"), std::string::npos);
    EXPECT_NE(zeilen[6].find("Kommastellen"), std::string::npos);
    EXPECT_NE(zeilen[9].find("'Weitersuchen-Taste'"), std::string::npos);
    EXPECT_NE(zeilen[9].find("Strg+M"), std::string::npos);
    // Counted as QString, because the UTF-8 text has two bytes for each umlaut and its byte length
    // would be too large.
    const size_t zeichen = QString::fromStdString(text).size();
    EXPECT_GT(zeichen, 1800u);
    EXPECT_LT(zeichen, 2400u);
}

// --- information --------------------------------------------------------------------------------------

TEST_F(KleineFenster, info_zeigt_name_version_logo_und_anschrift)
{
    f->zeige_info(nullptr, nullptr);
    Form4_ZVinfo& i = *f->fenster_info;
    ASSERT_TRUE(i.IsValid());
    EXPECT_EQ(i.GetText(), "Zalvano Impressum");
    EXPECT_EQ(i.label_1->GetText() + i.label_2->GetText(), "Zalvano");
    EXPECT_EQ(i.label_3->GetText(), "1.0");
    // The halves of the name touch, and the version follows on the same line.
    const WRect r1 = i.label_1->GetRectangle(), r2 = i.label_2->GetRectangle(),
                r3 = i.label_3->GetRectangle();
    EXPECT_EQ(r2.left, r1.left + r1.width);
    EXPECT_GT(r3.left, r2.left + r2.width);
    EXPECT_EQ(r1.top, r2.top);
    EXPECT_EQ(r2.top, r3.top);
    EXPECT_EQ(i.label_6->GetText(), Texttabelle::info_anschrift);
    // Counts non-empty lines only, so blank lines within the address would not change the six.
    EXPECT_EQ(zeilen_von(i.label_6->GetText()).size(), 6u);
    EXPECT_TRUE(i.label_www_link->GetVisible());
    EXPECT_EQ(i.label_www_link->GetText(), Texttabelle::hilfe_homepage);
    // Every control inside the window.
    const WRect k = i.GetClientRectangle();
    for (WWindow* w : std::initializer_list<WWindow*>{i.label_www_link.get(), i.cb_abbrechen.get(),
                                                      i.label_1.get(), i.label_2.get(), i.label_3.get(),
                                                      i.label_6.get(), i.pictb_1.get()}) {
        const WRect r = w->GetRectangle();
        EXPECT_LE(r.left + r.width, k.width) << w->GetName();
        EXPECT_LE(r.top + r.height, k.height) << w->GetName();
    }
}

// Opposite corners stand for the background of each logo. That of 109 equals the window colour of
// scheme 0; that of 108 is one lower in green and blue than the 255, 255, 204 of scheme 1. An
// unknown number, 107, must give a null bitmap.
TEST(Logo, zwei_bitmaps_zu_200_mal_100_in_den_farben_der_schemata)
{
    struct Fall
    {
        int nummer;
        QColor grund;
    };
    for (Fall fall : {Fall{108, QColor(255, 254, 203)}, Fall{109, QColor(212, 208, 200)}}) {
        const QImage& b = zuQImage(lade_bitmap(fall.nummer));
        EXPECT_EQ(b.width(), 200);
        EXPECT_EQ(b.height(), 100);
        EXPECT_EQ(b.depth(), 24);
        EXPECT_EQ(b.pixelColor(0, 0), fall.grund);
        EXPECT_EQ(b.pixelColor(199, 99), fall.grund);
    }
    EXPECT_TRUE(lade_bitmap(107).IsNull());
}

} // namespace
