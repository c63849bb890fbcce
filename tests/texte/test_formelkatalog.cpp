/*
 * Checks the formula catalogue against expected tables and totals written out here. The tests
 * share no state: each reads the catalogue afresh through fachgruppen(), alle_eintraege(),
 * eintraege_der_gruppe() or finde_eintrag() and compares names, stems, positions, functions and
 * input modes. The totals depend on one another, so adding a formula means changing its group's
 * count, the 616 entries, the tally of name parts and either the 598 stems or the table of stems
 * with two names. The later tests cover the lookup by group and exact name, with its misses.
 */
#include "selection/formelkatalog.h"

#include "framework/texte/texttabelle.h"
#include "tests/texte/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Counts the separators " - " and adds one, so "Mechanik - Wirkungsgrad" has 2 parts and a name
// without a separator has 1. A hyphen lacking a blank on either side does not split. The search
// goes on 3 bytes after a hit, so two separators cannot share a blank.
std::size_t teile_von(std::string_view name)
{
    std::size_t teile = 1;
    for (auto p = name.find(" - "); p != std::string_view::npos; p = name.find(" - ", p + 3))
        ++teile;
    return teile;
}

// What is expected of one subject group; nummer counts from 1, so the group's place in an array is
// nummer - 1.
struct Gruppe
{
    int nummer;
    std::string_view name;
    std::size_t anzahl;
    std::string_view stammbuchstaben; // Formelfamilien, deren Hauptfunktionen die Gruppe öffnet
};

// Keep the rows in the order of their numbers: the stem test indexes this table with e.gruppe - 1.
// Two letters mean that two families are allowed, as with "ep" for group 6, which holds e_27 as
// well as p_69.
const Gruppe erwartete_gruppen[] = {
    {1, "Mathematik", 179, "m"}, {2, "Physik", 216, "p"},  {3, "Chemie", 32, "cp"},
    {4, "Informatik", 6, "i"},   {5, "Biologie", 31, "b"}, {6, "Beruf", 152, "ep"},
};

TEST(Formelkatalog, GruppenHabenIhreAnzahlUndIhrenNamen)
{
    // Stops the test here on a wrong size, because the loop indexes the groups 0 to 5 without a
    // further check.
    ASSERT_EQ(fachgruppen().size(), 6u);
    std::size_t summe = 0;
    for (const Gruppe& g : erwartete_gruppen) {
        SCOPED_TRACE(g.name);
        const Fachgruppe& f = fachgruppen()[static_cast<std::size_t>(g.nummer - 1)];
        EXPECT_EQ(f.nummer, g.nummer);
        EXPECT_EQ(std::string_view(f.name), g.name);
        // The group name also stands in Texttabelle; both places must change together.
        EXPECT_EQ(std::string_view(f.name), Texttabelle::fachnamen[static_cast<std::size_t>(g.nummer - 1)]);
        // Compares the count the group states with the expected one; the next line counts the
        // entries really delivered.
        EXPECT_EQ(static_cast<std::size_t>(f.anzahl), g.anzahl);
        EXPECT_EQ(eintraege_der_gruppe(g.nummer).size(), g.anzahl);
        summe += g.anzahl;
    }
    // The first check adds up the table above (179 + 216 + 32 + 6 + 31 + 152), the second the
    // whole catalogue. Together they show that no entry lies outside the six groups.
    EXPECT_EQ(summe, 616u);
    EXPECT_EQ(alle_eintraege().size(), 616u);
}

TEST(Formelkatalog, GruppeAusserhalbDesBereichsIstLeer)
{
    // 0 and 7 are the direct neighbours of the valid range 1 to 6; such a number must give an
    // empty result.
    for (int gruppe : {-1, 0, 7, 100})
        EXPECT_TRUE(eintraege_der_gruppe(gruppe).empty()) << gruppe;
}

TEST(Formelkatalog, PositionenZaehlenJeGruppeAbEins)
{
    for (const Gruppe& g : erwartete_gruppen) {
        int erwartet = 1;
        for (const Katalogeintrag& e : eintraege_der_gruppe(g.nummer)) {
            EXPECT_EQ(e.gruppe, g.nummer) << e.name;
            // Positions run without gaps or repeats in catalogue order. After one skipped number
            // the rest of the group fails too, so the first message names the place to look.
            EXPECT_EQ(e.position, erwartet++) << e.name;
        }
    }
}

TEST(Formelkatalog, NamenSindUeberAlleGruppenVerschieden)
{
    std::set<std::string_view> namen;
    // insert() reports false in second for a name already present. Names must differ even between
    // groups, although the lookup takes the group as well.
    for (const Katalogeintrag& e : alle_eintraege())
        EXPECT_TRUE(namen.insert(e.name).second) << e.name;
    EXPECT_EQ(namen.size(), 616u);
}

TEST(Formelkatalog, StaemmeGehoerenZurFamilieIhrerGruppe)
{
    std::set<std::string_view> staemme;
    for (const Katalogeintrag& e : alle_eintraege()) {
        const std::string_view stamm = e.stamm;
        staemme.insert(stamm);
        // The shortest stem is a letter, an underscore and one more character. The assertion also
        // guards the accesses to stamm[0] and stamm[1] below.
        ASSERT_GE(stamm.size(), 3u) << e.name;
        EXPECT_EQ(stamm[1], '_') << stamm;
        EXPECT_NE(erwartete_gruppen[e.gruppe - 1].stammbuchstaben.find(stamm[0]), std::string_view::npos)
            << stamm;
        EXPECT_EQ(stamm.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string_view::npos)
            << stamm;
    }
    // 616 entries less the 18 that share their stem with another entry.
    EXPECT_EQ(staemme.size(), 598u);
}

// One stem that two catalogue entries carry, in the same group or in two. Which of the two names
// comes first makes no difference to the test.
struct ZweiNamen
{
    std::string_view stamm;
    int gruppe_1;
    std::string_view name_1;
    int gruppe_2;
    std::string_view name_2;
};

const ZweiNamen zwei_namen[] = {
    {"p_7", 2, "Mechanik - Kraft - Gravitationskraft", 2, "Mechanik - Gravitation - Gravitationsgesetz"},
    {"p_67", 2, "Mechanik - Leistung (Kraft, Geschwindigkeit konstant)", 6,
     "Metallbau - Leistung - geradlinige Bewegung"},
    {"p_69", 2, "Mechanik - Wirkungsgrad", 6, "Metallbau - Wirkungsgrad - Gesamtwirkungsgrad"},
    {"p_116", 2, "Wärmelehre - Wärmemenge", 6,
     "Metallbau - Wärmetechnik - Wärmemenge bei Temperaturänderung"},
    {"p_119", 2, "Wärmelehre - Verbrennungswärme (Masse)", 6,
     "Metallbau - Wärmetechnik - Verbrennungswärme fester & flüssiger Brennstoffe"},
    {"p_120", 2, "Wärmelehre - Verbrennungswärme (Volumen)", 6,
     "Metallbau - Wärmetechnik - Verbrennungswärme von Gasen"},
    {"p_125", 2, "Wärmelehre - Thermodynamik - Energie (Temperatur)", 2,
     "Wärmelehre - Thermodynamik - kalorische Gleichung"},
    {"p_139", 2, "Wärmelehre - thermisches Verhalten - Schmelzwärme", 6,
     "Metallbau - Wärmetechnik - Wärme beim Schmelzen"},
    {"p_143", 2, "Wärmelehre - thermisches Verhalten - Volumenänderung (Körper)", 2,
     "Wärmelehre - thermisches Verhalten - Volumenänderung (Gase)"},
    {"p_146", 2, "Elektrizitätslehre - Gleichstrom - elektrischer Widerstand", 6,
     "Elektrotechnik - Ohmsches Gesetz"},
    {"p_147", 2, "Elektrizitätslehre - Gleichstrom - elektrische Leistung", 6,
     "Elektrotechnik - Leistung - Gleichstrom"},
    {"p_148", 2, "Elektrizitätslehre - Gleichstrom - elektrische Arbeit", 6,
     "Elektrotechnik - elektrische Arbeit"},
    {"p_149", 2, "Elektrizitätslehre - Gleichstrom - Widerstandsgesetz", 6,
     "Elektrotechnik - Leiterwiderstand"},
    {"p_173", 2, "Elektrizitätslehre - Wechselstrom - Wirkleistung", 6,
     "Elektrotechnik - Leistung - Wechselstrom"},
    {"c_29", 3, "Energetik - Molare freie Reaktionsenthalpie", 3, "Energetik - Gipps Helmholz Gleichung"},
    {"e_27", 6, "Dachdecker - Walmdach verschiedene Dachneigung - Dachfläche Seite", 6,
     "Dachdecker - Walmdach außermittigem First - Dachfläche Seite"},
    {"e_17_dachneigung", 6, "Dachdecker - Walmdach verschiedene Dachneigung - Dachfläche gesamt", 6,
     "Dachdecker - Walmdach außermittigem First - Dachfläche Gesamt"},
    {"e_129", 6, "Metallbau - Kräfte und Leistung - Zerspanen - Drehen - Schnittkraft", 6,
     "Metallbau - Kräfte und Leistung - Zerspanen - Bohren - Schnittkraft"},
};

// Works in both directions: each listed pair must be found under its stem, and the stems occurring
// twice in the catalogue must be exactly the listed ones. A newly shared stem therefore fails
// until it is added to the table.
TEST(Formelkatalog, AchtzehnFormelnHabenZweiNamen)
{
    for (const ZweiNamen& z : zwei_namen) {
        SCOPED_TRACE(z.stamm);
        const Katalogeintrag* a = finde_eintrag(z.gruppe_1, z.name_1);
        const Katalogeintrag* b = finde_eintrag(z.gruppe_2, z.name_2);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(std::string_view(a->stamm), z.stamm);
        EXPECT_EQ(std::string_view(b->stamm), z.stamm);
    }

    std::map<std::string_view, int> haeufigkeit;
    for (const Katalogeintrag& e : alle_eintraege())
        ++haeufigkeit[e.stamm];
    std::set<std::string_view> doppelte;
    for (const auto& [stamm, anzahl] : haeufigkeit) {
        // Two names are the limit: 18 stems used twice and 580 used once make up the 616 entries.
        EXPECT_LE(anzahl, 2) << stamm;
        if (anzahl == 2) doppelte.insert(stamm);
    }
    std::set<std::string_view> erwartet;
    for (const ZweiNamen& z : zwei_namen)
        erwartet.insert(z.stamm);
    EXPECT_EQ(doppelte, erwartet);
}

TEST(Formelkatalog, GleicherStammHeisstGleicheHauptfunktion)
{
    std::map<std::string_view, Hauptfunktion> funktion_von;
    for (const Katalogeintrag& e : alle_eintraege()) {
        // emplace() leaves an existing value alone, so the first entry of a stem sets the function
        // and a later one, such as the second p_69, is compared with it. Different stems are not
        // compared with each other.
        const auto [it, neu] = funktion_von.emplace(e.stamm, e.funktion);
        if (!neu) {
            EXPECT_EQ(it->second, e.funktion) << e.name;
        }
    }
}

struct Umrechnung
{
    std::string_view name;
    std::string_view stamm;
    int eingabemodus;
};

// 1 hexadezimal, 2 binär, 3 dezimal, 5 ganzzahlig
const Umrechnung umrechnungen[] = {
    {"Umrechnung - Dezimal zu Binär", "i_1_1", 3},       {"Umrechnung - Hexadezimal zu Binär", "i_1_2", 1},
    {"Umrechnung - Dezimal zu Hexadezimal", "i_1_3", 5}, {"Umrechnung - Hexadezimal zu Dezimal", "i_1_4", 1},
    {"Umrechnung - Binär zu Dezimal", "i_1_5", 2},       {"Umrechnung - Binär zu Hexadezimal", "i_1_6", 2},
};

// The table must follow the catalogue's order in group 4, since both are walked with the same
// index. Entries of the other groups must have mode 0.
TEST(Formelkatalog, NurDieZahlenumrechnungenHabenEinenEingabemodus)
{
    const auto informatik = eintraege_der_gruppe(4);
    ASSERT_EQ(informatik.size(), std::size(umrechnungen));
    for (std::size_t i = 0; i < informatik.size(); ++i) {
        EXPECT_EQ(std::string_view(informatik[i].name), umrechnungen[i].name);
        EXPECT_EQ(std::string_view(informatik[i].stamm), umrechnungen[i].stamm);
        EXPECT_EQ(informatik[i].eingabemodus, umrechnungen[i].eingabemodus);
    }
    for (const Katalogeintrag& e : alle_eintraege())
        if (e.gruppe != 4) {
            EXPECT_EQ(e.eingabemodus, 0) << e.name;
        }
}

TEST(Formelkatalog, NamenBestehenAusEinBisFuenfTeilen)
{
    std::map<std::size_t, int> nach_teilen;
    std::vector<std::string_view> einteilig;
    for (const Katalogeintrag& e : alle_eintraege()) {
        const std::size_t teile = teile_von(e.name);
        ++nach_teilen[teile];
        if (teile == 1) einteilig.push_back(e.name);
    }
    // Comparing whole maps also catches a part count that is not listed, such as a name with six
    // parts. The numbers add up to 616.
    const std::map<std::size_t, int> erwartet = {{1, 1}, {2, 282}, {3, 253}, {4, 72}, {5, 8}};
    EXPECT_EQ(nach_teilen, erwartet);
    EXPECT_EQ(einteilig, std::vector<std::string_view>{"quadratische Gleichungen"});
}

TEST(Formelkatalog, LeerzeichenDerNamenSindTeilDesNamens)
{
    // The prefix ends in two blanks, and both belong to the stored names.
    const std::string_view variante = "Umformungen nach x - Variante:  ";
    int varianten = 0;
    std::set<std::string_view> mit_doppeltem_leerzeichen, mit_endleerzeichen;
    for (const Katalogeintrag& e : alle_eintraege()) {
        const std::string_view name = e.name;
        ASSERT_FALSE(name.empty());
        EXPECT_NE(name.front(), ' ') << name;
        if (name.starts_with(variante)) {
            ++varianten;
            EXPECT_NE(name[variante.size()], ' ') << name;
            EXPECT_EQ(e.gruppe, 1);
        }
        if (name.find("  ") != std::string_view::npos) mit_doppeltem_leerzeichen.insert(name);
        if (name.back() == ' ') mit_endleerzeichen.insert(name);
    }
    EXPECT_EQ(varianten, 10);
    // As many names with a double blank as there are variants, and each begins with the prefix: a
    // double blank anywhere else in the catalogue would show up here.
    EXPECT_EQ(mit_doppeltem_leerzeichen.size(), 10u);
    for (std::string_view name : mit_doppeltem_leerzeichen)
        EXPECT_TRUE(name.starts_with(variante)) << name;
    // These two names end in a blank. Trimming them would break the lookup, which tells
    // "Diagonalen " from "Diagonalen".
    const std::set<std::string_view> erwartet = {"Vierecke Sehnenviereck - Diagonalen ",
                                                 "Vierecke Sehnenviereck - Fläche "};
    EXPECT_EQ(mit_endleerzeichen, erwartet);
}

TEST(Formelkatalog, NamenSindInWindows1252Darstellbar)
{
    for (const Katalogeintrag& e : alle_eintraege())
        for (char32_t c : zeichen_von(e.name))
            EXPECT_TRUE(ist_erlaubtes_zeichen(c) && c != U'\n') << e.name;
}

// One lookup and its expected stem. The name is a std::string so that it can hold a null byte.
struct Suche
{
    int gruppe;
    std::string name;
    const char* stamm; // nullptr: kein Treffer
};

// Misses sit beside hits that differ in one detail: group, letter case, a blank or the spelling.
// "Evulotion" and "Standartenthalpie" are the stored spellings, so correcting them here alone
// makes the lookup fail. The last row passes 25 bytes, the 24 of an existing name and a null byte;
// a comparison that stopped at the null would wrongly find it.
const Suche suchen[] = {
    {1, "Kaufmännisches Rechnen - Prozentrechnung", "m_3"},
    {2, "Mechanik - Wirkungsgrad", "p_69"},
    {6, "Mechanik - Wirkungsgrad", nullptr},
    {6, "Metallbau - Wirkungsgrad - Gesamtwirkungsgrad", "p_69"},
    {3, "Stöchiometrie - relative Atommasse", "p_197_chemie"},
    {5, "Evulotion - Cephalisationsfaktor", "b_31"},
    {5, "Evolution - Cephalisationsfaktor", nullptr},
    {3, "Energetik - Molare freie Standartenthalpie", "c_30"},
    {1, "Vierecke Sehnenviereck - Diagonalen ", "m_85"},
    {1, "Vierecke Sehnenviereck - Diagonalen", nullptr},
    {1, " Vierecke Sehnenviereck - Diagonalen ", nullptr},
    {1, "Umformungen nach x - Variante:  a * x = b", "m_14"},
    {1, "umformungen nach x - Variante:  a * x = b", nullptr},
    {1, "Umformungen nach x - Variante: a * x = b", nullptr},
    {4, "Umrechnung - Binär zu Hexadezimal", "i_1_6"},
    {4, "UMRECHNUNG - BINÄR ZU HEXADEZIMAL", nullptr},
    {2, "Kaufmännisches Rechnen - Prozentrechnung", nullptr},
    {0, "Kaufmännisches Rechnen - Prozentrechnung", nullptr},
    {7, "Kaufmännisches Rechnen - Prozentrechnung", nullptr},
    {1, std::string("quadratische Gleichungen\0", 25), nullptr},
};

TEST(Formelkatalog, FindetNurDenGenauGleichenNamenInSeinerGruppe)
{
    for (const Suche& s : suchen) {
        SCOPED_TRACE(testing::Message() << s.gruppe << " \"" << s.name << "\"");
        const Katalogeintrag* e = finde_eintrag(s.gruppe, s.name);
        if (s.stamm == nullptr) {
            EXPECT_EQ(e, nullptr);
        } else {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(std::string_view(e->stamm), s.stamm);
            EXPECT_EQ(e->gruppe, s.gruppe);
        }
    }
}

TEST(Formelkatalog, LeererNameFindetInKeinerGruppeEtwas)
{
    // Runs from 0 to 7 to include the invalid numbers on both sides of the six groups.
    for (int gruppe = 0; gruppe <= 7; ++gruppe)
        EXPECT_EQ(finde_eintrag(gruppe, ""), nullptr) << gruppe;
}

TEST(Formelkatalog, VergleichtNurDieUebergebenenBytes)
{
    // The view passed on ends before "XYZ" and has no null byte at its end. A lookup that read on
    // to the terminator would compare the longer text and find nothing.
    const std::string_view mit_rest = "Mechanik - WirkungsgradXYZ";
    const Katalogeintrag* e = finde_eintrag(2, mit_rest.substr(0, mit_rest.size() - 3));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string_view(e->stamm), "p_69");
}

TEST(Formelkatalog, JederNameFindetSichSelbst)
{
    // Compares addresses, not contents: finde_eintrag() must return the very object that
    // alle_eintraege() delivers. The loop therefore has to bind by reference, as a copy would have
    // another address.
    for (const Katalogeintrag& e : alle_eintraege())
        EXPECT_EQ(finde_eintrag(e.gruppe, e.name), &e) << e.name;
}

} // namespace
