// Quanten- und Atomphysik, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These names choose the formula in oeffne and in the table helpers, so umlauts, spacing and
// brackets are part of the test data. A changed character would look for a different list entry.
const std::string austritt = "Quantenphysik - Austrittsarbeit von Elektronen";
const std::string frequenz = "Quantenphysik - Energie eines Lichtquants (Frequenz)";
const std::string wellenlaenge = "Quantenphysik - Energie eines Lichtquants (Wellenlänge)";
const std::string broglie = "Quantenphysik - de-Broglie-Gleichung";
const std::string compton = "Quantenphysik - Compton-Effekt";
const std::string atommasse = "Atomphysik - Atome - relative Atommasse";
// The same calculation as atommasse, but listed under chemie. The subject and the name are passed
// as a pair, so this name goes with chemie and atommasse with physik.
const std::string atommasse_chemie = "Stöchiometrie - relative Atommasse";
const std::string nukleonen = "Atomphysik - Atome - Nukleonenanzahl";
const std::string bindung = "Atomphysik - Atome - Kernbindungsenergie";
const std::string kernmasse = "Atomphysik - Atome - Kernmasse";
const std::string energiedosis = "Atomphysik - Strahlung - Energiedosis";
const std::string aequivalent = "Atomphysik - Strahlung - Äquivalentdosis";
const std::string defekt = "Atomphysik - Strahlung - Massendefekt";
const std::string aktivitaet = "Atomphysik - Strahlung - radioaktive Aktivität";

// Expected display text of a constant row, compared as a string: decimal comma, six decimals and a
// three-digit exponent. Writing e-34 here would break the comparisons, although the number is the
// same.
const std::string planck = "6,626076e-034";
// The speed of light is displayed as a bare integer, without the two decimals that a result in the
// fixed range gets.
const std::string licht = "299792458";

} // namespace

TEST(Austrittsarbeit, Ergebnisse)
{
    // A case holds subject, formula, option, the values by row and the result text. The optional
    // tail gives, after a flag, the result decimals, the input decimals, the expected captions and
    // the expected field texts. An empty value skips a row that holds a constant: in option 1 row
    // 1 is h, so 1e+15 belongs to row 2. Most mantissas are written as integers, since a comma
    // value would be cut to two decimals: 6626076e-25 divided by h gives exactly 1e15, while
    // 6,62e-19 gives 9,990830e+014.
    pruefe_faelle({
        {physik, austritt, 1, {"", "1e+15"}, "6,626076e-019"},
        {physik, austritt, 1, {"", "5e+14"}, "3,313038e-019"},
        {physik, austritt, 1, {"", "-5e+14"}, "-3,313038e-019"},
        {physik, austritt, 2, {"6626076e-25"}, "1,000000e+015"},
        {physik, austritt, 2, {"6626076e-36"}, "10000,00"},
        {physik, austritt, 2, {"0"}, "0,00"},
        // a comma value keeps its exponent: the cut stops at the "e"
        {physik, austritt, 2, {"6,62e-19"}, "9,990830e+014", true, 2, 2, {}, {{1, "6,62e-19"}, {2, planck}}},
    });
}

TEST(Lichtquant, Ergebnisse)
{
    // The frequency formula is E = h * f and its inverse; the wavelength formula is h * c / x in
    // both options, with h and c in rows 1 and 2, so the typed value goes to row 3. With h * c =
    // 1.986448e-25, an energy of 1e-18 gives 1.986448e-07, which reads 0,00 with two result
    // decimals and 0,0000001986 with ten. Zero as divisor must end in "keine Lösung", whereas a
    // negative energy is calculated and keeps its sign.
    pruefe_faelle({
        {physik, frequenz, 1, {"", "5e+14"}, "3,313038e-019"},
        {physik, frequenz, 1, {"", "0"}, "0,00"},
        {physik, frequenz, 2, {"1"}, "1,509189e+033"},
        {physik, frequenz, 2, {"3313038e-25"}, "5,000000e+014"},
        {physik, frequenz, 2, {"3313038e-36"}, "5000,00"},
        {physik, frequenz, 2, {"-1"}, "-1,509189e+033"},
        {physik, wellenlaenge, 1, {"", "", "5e-7"}, "3,972895e-019"},
        {physik, wellenlaenge, 1, {"", "", "1e-9"}, "1,986448e-016"},
        {physik, wellenlaenge, 1, {"", "", "0"}, "keine Lösung"},
        {physik, wellenlaenge, 2, {"", "", "1e-18"}, "0,00"}, // 1.986448e-07 lies in the fixed range
        {physik, wellenlaenge, 2, {"", "", "1e-18"}, "0,0000001986", true, 10},
        {physik, wellenlaenge, 2, {"", "", "198644582e-33"}, "1,00"},
        {physik, wellenlaenge, 2, {"", "", "-1e-18"}, "-0,0000001986", true, 10},
        {physik, wellenlaenge, 2, {"", "", "0"}, "keine Lösung"},
    });
}

TEST(DeBroglie, Ergebnisse)
{
    // All three options divide h by the product or the remaining quantity: h / (m * v), h /
    // (lambda * v) and h / (lambda * m). With 6626076e-40, which is h itself, the quotient is 1,
    // so a speed of 2 leaves 0,50 and a mass of 4 leaves 0,25. The two long rows type the same
    // mass and differ in the input decimals, 2 against 7; the last list checks what the field
    // shows after the cut. A zero speed gives "keine Lösung" for either sign of the mass.
    pruefe_faelle({
        {physik, broglie, 1, {"", "91093897e-38", "1000000"}, "7,273897e-010"},
        // a comma value loses the digits beyond the input decimals, never its exponent
        {physik,
         broglie,
         1,
         {"", "9,1093897e-31", "1000000"},
         "7,281402e-010",
         true,
         2,
         2,
         {},
         {{2, "9,10e-31"}}},
        {physik,
         broglie,
         1,
         {"", "9,1093897e-31", "1000000"},
         "7,273897e-010",
         true,
         2,
         7,
         {},
         {{2, "9,1093897e-31"}}},
        {physik, broglie, 2, {"", "6626076e-40", "2"}, "0,50"},
        {physik, broglie, 3, {"", "6626076e-40", "4"}, "0,25"},
        {physik, broglie, 1, {"", "1", "0"}, "keine Lösung"},
        {physik, broglie, 1, {"", "-1", "0"}, "keine Lösung"},
    });
}

TEST(Compton, Ergebnisse)
{
    // Option 1 calculates lambda c * (1 - cos angle) with lambda c = 2.42e-12: 60 degrees halves
    // it, 180 degrees doubles it, and -90 equals 90 because the cosine is even. Option 2 inverts
    // this with the arc cosine of 1 - increase / lambda c and therefore returns angles from 0 to
    // 180 only. For 5e-12 the argument is about -1.07, for -1e-12 about 1.41, so neither has an
    // angle. The constant sits in row 1 in option 1 and in row 2 in option 2, which moves the
    // typed value.
    pruefe_faelle({
        {physik, compton, 1, {"", "90"}, "2,420000e-012"},
        {physik, compton, 1, {"", "60"}, "1,210000e-012"},
        {physik, compton, 1, {"", "180"}, "4,840000e-012"},
        {physik, compton, 1, {"", "-90"}, "2,420000e-012"},
        {physik, compton, 1, {"", "0"}, "0,00"},
        {physik, compton, 2, {"242e-14"}, "90,00"},
        {physik, compton, 2, {"484e-14"}, "180,00"},
        {physik, compton, 2, {"121e-14"}, "60,00"},
        {physik, compton, 2, {"0"}, "0,00"},
        {physik, compton, 2, {"2,42e-12"}, "90,00", true, 2, 2, {}, {{1, "2,42e-12"}}},
        // no angle beyond 2 lambda_c or below 0: the arc cosine of an argument outside [-1, 1] gives 0
        {physik, compton, 2, {"5e-12"}, "keine Lösung"},
        {physik, compton, 2, {"-1e-12"}, "keine Lösung"},
    });
}

TEST(Atommasse, Ergebnisse)
{
    // The ratio is mA / u with u = 1.660540e-27. The same mass typed with a comma gives 11,98 at
    // two input decimals, since 1.99e-26 / u is 11.984, and 12,00 once six decimals are kept. The
    // integer mantissa 1992648e-32 avoids the cut. The last two rows repeat the calculation
    // through the chemistry entry, which must agree with the physics one.
    pruefe_faelle({
        {physik, atommasse, 1, {"1992648e-32"}, "12,00"},
        {physik, atommasse, 1, {"1,992648e-26"}, "11,98", true, 2, 2, {}, {{1, "1,99e-26"}}},
        {physik, atommasse, 1, {"1,992648e-26"}, "12,00", true, 2, 6, {}, {{1, "1,992648e-26"}}},
        {physik, atommasse, 2, {"12"}, "1,992648e-026"},
        {physik, atommasse, 2, {"-12"}, "-1,992648e-026"},
        {chemie, atommasse_chemie, 1, {"1992648e-32"}, "12,00"},
        {chemie, atommasse_chemie, 2, {"12"}, "1,992648e-026"},
    });
}

TEST(Nukleonen, Ergebnisse)
{
    // A is the sum of Z and N; the other options subtract the second row from A in the first. The
    // values are treated as plain numbers: 14,5 - 8 gives 6,50 and 6 - 8 gives -2,00, with no
    // check for whole or positive counts.
    pruefe_faelle({
        {physik, nukleonen, 1, {"6", "8"}, "14,00"},
        {physik, nukleonen, 2, {"14,5", "8"}, "6,50"},
        {physik, nukleonen, 3, {"6", "8"}, "-2,00"},
        {physik, nukleonen, 3, {"14", "6"}, "8,00"},
    });
}

TEST(Kernbindungsenergie, Ergebnisse)
{
    // Energy is m * c², so 1 kg gives c² = 8.987552e+16, and option 2 divides by the same factor.
    // The result 8987551,79 stays in fixed notation, while larger and very small ones switch to
    // the exponent form.
    pruefe_faelle({
        {physik, bindung, 1, {"1"}, "8,987552e+016"},
        {physik, bindung, 1, {"1e-10"}, "8987551,79"},
        {physik, bindung, 1, {"-1"}, "-8,987552e+016"},
        {physik, bindung, 2, {"1"}, "1,112650e-017"},
        {physik, bindung, 2, {"8987551787e+7"}, "1,00"},
    });
}

TEST(Kernmasse, Ergebnisse)
{
    // The nuclear mass is mA - Z * me, with me fixed in row 3 in option 1. Option 3 reads mk
    // before mA, so swapping the two values would turn the sign of Z: (1.6735575e-27 -
    // 1.672646561e-27) / 9.10939e-31 is 1,00. Equal masses give 0,00, and the last row shows that
    // Z is not rounded to a whole number.
    pruefe_faelle({
        {physik, kernmasse, 1, {"16735575e-34", "1"}, "1,672647e-027"},
        {physik, kernmasse, 1, {"16735575e-34", "0"}, "1,673558e-027"},
        {physik, kernmasse, 2, {"1672646561e-36", "1"}, "1,673557e-027"},
        {physik, kernmasse, 3, {"1672646561e-36", "16735575e-34"}, "1,00"},
        {physik, kernmasse, 3, {"16735575e-34", "16735575e-34"}, "0,00"},
        {physik, kernmasse, 3, {"0", "1366408455e-39"}, "1,50"},
    });
}

TEST(Dosis, Ergebnisse)
{
    // Both formulas are a product and its two quotients: D = E / m and H = D * q. A nonzero value
    // divided by zero gives "keine Lösung", but 0 / 0 gives the separate text held in undefiniert,
    // so the two cases must not be merged.
    pruefe_faelle({
        {physik, energiedosis, 1, {"10", "2"}, "5,00"},
        {physik, energiedosis, 1, {"-10", "2"}, "-5,00"},
        {physik, energiedosis, 2, {"0,5", "70"}, "35,00"},
        {physik, energiedosis, 2, {"0", "70"}, "0,00"},
        {physik, energiedosis, 3, {"35", "0,5"}, "70,00"},
        {physik, energiedosis, 1, {"10", "0"}, "keine Lösung"},
        {physik, energiedosis, 3, {"0", "0"}, undefiniert},
        {physik, aequivalent, 1, {"2", "10"}, "20,00"},
        {physik, aequivalent, 2, {"20", "10"}, "2,00"},
        {physik, aequivalent, 3, {"20", "2"}, "10,00"},
        {physik, aequivalent, 2, {"20", "0"}, "keine Lösung"},
    });
}

TEST(Massendefekt, Ergebnisse)
{
    // The defect is Z * mp + N * mn - mk. Values sit in rows 1, 3 and 5 in options 1 and 2,
    // because rows 2 and 4 hold the proton and neutron mass. The sum for two of each is
    // 6.6951034e-27; less 6.6446e-27 it leaves 5.050340e-29. Working from the six displayed
    // decimals would give 5.050400e-29, so the calculation needs the constants with more digits
    // than the fields show. In options 3 and 4 the typed rows are 1 to 3. Cutting the mass to
    // 6,64e-27 moves the defect to 5,510340e-029.
    pruefe_faelle({
        {physik, defekt, 1, {"2", "", "2", "", "66446e-31"}, "5,050340e-029"},
        {physik, defekt, 2, {"2", "", "2", "", "505034e-34"}, "6,644600e-027"},
        {physik, defekt, 3, {"505034e-34", "66446e-31", "2"}, "2,00"},
        {physik, defekt, 4, {"505034e-34", "66446e-31", "2"}, "2,00"},
        {physik, defekt, 1, {"-2", "", "0", "", "0"}, "-3,345246e-027"},
        // typed with a comma the mass keeps its exponent, cut to the input decimals
        {physik,
         defekt,
         1,
         {"2", "", "2", "", "6,6446e-27"},
         "5,510340e-029",
         true,
         2,
         2,
         {},
         {{5, "6,64e-27"}}},
    });
}

TEST(Aktivitaet, Ergebnisse)
{
    // A = N / t, with N = A * t and t = N / A as its inverses. As with the doses, a nonzero value
    // over zero and 0 / 0 expect different texts, and a negative activity passes through to a
    // negative count.
    pruefe_faelle({
        {physik, aktivitaet, 1, {"3000", "60"}, "50,00"},
        {physik, aktivitaet, 2, {"50", "60"}, "3000,00"},
        {physik, aktivitaet, 3, {"3000", "50"}, "60,00"},
        {physik, aktivitaet, 1, {"3000", "0"}, "keine Lösung"},
        {physik, aktivitaet, 3, {"0", "0"}, undefiniert},
        {physik, aktivitaet, 2, {"-50", "60"}, "-3000,00"},
    });
}

TEST(QuantenAtom, Ansichten)
{
    // Captions are compared as whole strings, so the leading blanks count. They leave room for
    // Greek letters, which stand in separate symbol labels: the text for lambda starts with blanks
    // and a dash, and lc keeps the index c after its blanks.
    const std::string h = "h - Planck-Konstante ( Js )";
    const std::string c = "c - Lichtgeschwindigkeit ( m/ s )";
    const std::string lambda = "   - Wellenlänge ( m )";
    const std::string E = "E - Energie eines Lichtquants (Photons) ( J )";
    const std::string m = "m - Masse ( kg )";
    const std::string v = "v - Geschwindigkeit eines Elektrons ( m/ s )";
    const std::string lc = "  c - Compton-Wellenlänge ( m )";
    const std::string theta = "   - Streuwinkel ( ° Grad )";
    const std::string dl = "   - Wellenlängenzunahme ( m )";
    const std::string mA = "mA - Masse des Atoms ( kg )";
    const std::string u = "u - atomare Masseneinheit ( kg )";
    const std::string Ar = "Ar - relative Atommasse";
    const std::string Z = "Z - Protonenzahl (Kernladungszahl)";
    const std::string N = "N - Neutronenzahl";
    const std::string mp = "mp - Masse eines Protons ( kg )";
    const std::string mn = "mn - Masse eines Neutrons ( kg )";
    const std::string mk = "mk - Kernmasse ( kg )";
    // The caption begins with a plain m like the one for an ordinary mass, so it needs its own
    // constant.
    const std::string md = "m - Massendefekt ( kg )";
    // Each entry lists eight captions, then the picture: rows 1 to 7 are inputs or constants, with
    // empty strings for unused rows, and row 8 names the result. The order matters because typed
    // values are addressed by row. In the Compton formula row 3 carries a hint instead of a
    // quantity. For the mass defect, option 3 puts mn before mp in rows 4 and 5, while option 4
    // puts mp first. The chemistry entry shares its pictures with the physics one.
    pruefe_ansichten({
        {physik,
         austritt,
         1,
         {h, "fG - Grenzfrequenz ( Hz )", "", "", "", "", "", "WA - Austrittsarbeit aus Oberflächen ( J )"},
         "p_192_1"},
        {physik,
         austritt,
         2,
         {"WA - Austrittsarbeit aus Oberflächen ( J )", h, "", "", "", "", "", "fG - Grenzfrequenz ( Hz )"},
         "p_192_2"},
        {physik, frequenz, 2, {E, h, "", "", "", "", "", "f - Frequenz ( Hz )"}, "p_193_2"},
        {physik, wellenlaenge, 1, {h, c, lambda, "", "", "", "", E}, "p_194_1"},
        {physik, wellenlaenge, 2, {h, c, E, "", "", "", "", lambda}, "p_194_2"},
        {physik, broglie, 1, {h, m, v, "", "", "", "", lambda}, "p_195_1"},
        {physik, broglie, 2, {h, lambda, v, "", "", "", "", m}, "p_195_2"},
        {physik, broglie, 3, {h, lambda, m, "", "", "", "", v}, "p_195_3"},
        {physik,
         compton,
         1,
         {lc, theta, "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !", "", "", "", "", dl},
         "p_196_1"},
        {physik,
         compton,
         2,
         {dl, lc, "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !", "", "", "", "", theta},
         "p_196_1_1"},
        {physik, atommasse, 1, {mA, u, "", "", "", "", "", Ar}, "p_197_1"},
        {physik, atommasse, 2, {Ar, u, "", "", "", "", "", mA}, "p_197_2"},
        {chemie, atommasse_chemie, 1, {mA, u, "", "", "", "", "", Ar}, "p_197_1"},
        {chemie, atommasse_chemie, 2, {Ar, u, "", "", "", "", "", mA}, "p_197_2"},
        {physik, nukleonen, 3, {"A - Nukleonenanzahl (Massenzahl)", Z, "", "", "", "", "", N}, "p_198_3"},
        {physik, bindung, 1, {md, c, "", "", "", "", "", "EB - Kernbindungsenergie ( J )"}, "p_199_1"},
        {physik, kernmasse, 3, {mk, mA, "me - Masse eines Elektrons ( kg )", "", "", "", "", Z}, "p_200_3"},
        {physik,
         energiedosis,
         3,
         {"E - aufgenommene Strahlungsenergie ( J )", "D - Energiedosis ( Gy )", "", "", "", "", "",
          "m - Masse des Körpers ( kg )"},
         "p_201_3"},
        {physik,
         aequivalent,
         3,
         {"H - Äquivalentdosis ( Sv )", "D - Energiedosis ( Gy )", "", "", "", "", "", "q - Qualitätsfaktor"},
         "p_202_3"},
        {physik, defekt, 1, {Z, mp, N, mn, mk, "", "", md}, "p_203_1"},
        {physik, defekt, 2, {Z, mp, N, mn, md, "", "", mk}, "p_203_2"},
        {physik, defekt, 3, {md, mk, N, mn, mp, "", "", Z}, "p_203_1_1"},
        {physik, defekt, 4, {md, mk, Z, mp, mn, "", "", N}, "p_203_1_2"},
        {physik,
         aktivitaet,
         2,
         {"A - radioaktive Aktivität ( Bq )", "t - Zeitspanne ( s )", "", "", "", "", "",
          "N - Anzahl der zerfallenen Atomkerne"},
         "p_204_2"},
    });
}

TEST(QuantenAtom, Optionen)
{
    // The position in the list is the option number used elsewhere in these tests, so reordering
    // the captions would also change which unknown options 1, 2 and so on solve for.
    pruefe_optionen(physik, austritt, {"nach WA", "nach fG"});
    pruefe_optionen(physik, frequenz, {"nach E", "nach f"});
    pruefe_optionen(physik, wellenlaenge, {"nach E", "nach λ"});
    pruefe_optionen(physik, broglie, {"nach λ", "nach m", "nach v"});
    pruefe_optionen(physik, compton, {"nach Δλ", "nach θ"});
    pruefe_optionen(physik, atommasse, {"nach Ar", "nach mA"});
    pruefe_optionen(chemie, atommasse_chemie, {"nach Ar", "nach mA"});
    pruefe_optionen(physik, nukleonen, {"nach A", "nach Z", "nach N"});
    pruefe_optionen(physik, bindung, {"nach EB", "nach m"});
    pruefe_optionen(physik, kernmasse, {"nach mk", "nach mA", "nach Z"});
    pruefe_optionen(physik, energiedosis, {"nach D", "nach E", "nach m"});
    pruefe_optionen(physik, aequivalent, {"nach H", "nach D", "nach q"});
    pruefe_optionen(physik, defekt, {"nach m", "nach mk", "nach Z", "nach N"});
    pruefe_optionen(physik, aktivitaet, {"nach A", "nach N", "nach t"});
}

// Fixed values stand read-only with the filled icon before anything is typed; the calculation uses the
// constant, and the rows move with the option.
TEST(QuantenAtom, FesteWerte)
{
    struct Fest
    {
        int fach;
        std::string name;
        int option;
        // Pairs of row number and expected text for the rows that hold a constant in this option.
        std::vector<std::pair<int, std::string>> felder;
    };
    const std::vector<Fest> faelle = {
        {physik, austritt, 1, {{1, planck}}},
        {physik, austritt, 2, {{2, planck}}},
        {physik, wellenlaenge, 2, {{1, planck}, {2, licht}}},
        {physik, broglie, 3, {{1, planck}}},
        {physik, compton, 1, {{1, "2,420000e-012"}}},
        {physik, compton, 2, {{2, "2,420000e-012"}}},
        {physik, atommasse, 1, {{2, "1,660540e-027"}}},
        {chemie, atommasse_chemie, 2, {{2, "1,660540e-027"}}},
        {physik, bindung, 2, {{2, licht}}},
        {physik, kernmasse, 1, {{3, "9,109390e-031"}}},
        {physik, defekt, 1, {{2, "1,672623e-027"}, {4, "1,674929e-027"}}},
        {physik, defekt, 2, {{2, "1,672623e-027"}, {4, "1,674929e-027"}}},
        {physik, defekt, 3, {{5, "1,672623e-027"}, {4, "1,674929e-027"}}},
        {physik, defekt, 4, {{4, "1,672623e-027"}, {5, "1,674929e-027"}}},
    };
    for (const Fest& fall : faelle) {
        SCOPED_TRACE(fall.name + " option " + std::to_string(fall.option));
        // A new driver for each case keeps constants and options of the previous formula out of
        // the next check.
        Treiber t;
        ASSERT_TRUE(t.oeffne(fall.fach, fall.name));
        // Opening a formula already shows option 1, so the option is switched only for the others.
        // Cases with option 1 thereby test the state directly after opening.
        if (fall.option != 1) t.option(fall.option);
        Form1_Zalvano& f = t.fenster();
        for (const auto& [k, text] : fall.felder) {
            EXPECT_EQ(t.text(k), text) << k;
            EXPECT_TRUE(f.parameterbox(k)->GetReadOnly()) << k;
            EXPECT_EQ(f.parametericon(k)->GetIcon(), 101) << k;
        }
        // Filled constant rows alone must not count as complete input: the result stays empty
        // until the missing values are typed.
        EXPECT_EQ(t.ergebnis(), "");
    }
}

TEST(Massendefekt, FesteZeilenWandernMitDerOption)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, defekt));
    Form1_Zalvano& f = t.fenster();
    // In option 1 row 2 holds the proton mass; option 3 turns it into the input for the nuclear
    // mass and moves the proton mass to row 5. The row must lose its write protection, its text
    // and its filled icon together, otherwise the old constant would block typing or enter the
    // calculation as mk.
    EXPECT_TRUE(f.parameterbox(2)->GetReadOnly());
    t.option(3);
    EXPECT_FALSE(f.parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.text(2), "");
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 102);
    EXPECT_TRUE(f.parameterbox(5)->GetReadOnly());
    // These values prove that the moved constants are also used from their new rows: (5.05034e-29
    // + 6.6446e-27 - 2 * mn) / mp gives 2,00.
    t.tippe(1, "505034e-34");
    t.tippe(2, "66446e-31");
    t.tippe(3, "2");
    EXPECT_EQ(t.ergebnis(), "2,00");
}

// The Greek captions are written once after each reset; the hint of the Compton formula with them.
TEST(Compton, HinweisBleibtBeimTippen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, compton));
    Form1_Zalvano& f = t.fenster();
    EXPECT_FALSE(f.parameterbox(3)->GetVisible());
    // The hint is erased by hand as a marker. If typing rewrote the captions, it would reappear in
    // row 3; an empty caption next to a calculated result shows that the recalculation leaves
    // captions alone. The change of option afterwards must write the hint for the other direction.
    f.label_parameter_3->SetText("");
    t.tippe(2, "90");
    EXPECT_EQ(t.beschriftung(3), "");
    EXPECT_EQ(t.ergebnis(), "2,420000e-012");
    t.option(2);
    EXPECT_EQ(t.beschriftung(3), "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !");
}

// One angle under one letter, as the picture draws it: theta in option, row and result; the increase is
// delta lambda, apart from the Compton wavelength lambda c.
TEST(Compton, BuchstabenWieImBild)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, compton));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.optionssymbol(1)->GetDisplayText(), "Δλ");
    EXPECT_EQ(f.optionssymbol(2)->GetDisplayText(), "θ");
    EXPECT_EQ(f.symbollabel(1)->GetDisplayText(), "λ");
    EXPECT_EQ(f.symbollabel(2)->GetDisplayText(), "θ");
    // Symbol label 8 belongs to the result row. When the option changes, the increase moves from
    // there to row 1 and the angle takes its place, while lambda c moves to row 2, so stale
    // letters would show up here.
    EXPECT_EQ(f.symbollabel(8)->GetDisplayText(), "Δλ");
    t.option(2);
    EXPECT_EQ(f.symbollabel(1)->GetDisplayText(), "Δλ");
    EXPECT_EQ(f.symbollabel(2)->GetDisplayText(), "λ");
    EXPECT_EQ(f.symbollabel(8)->GetDisplayText(), "θ");
}

// The Chemie list keeps its own name and group, so a recalculation runs its own principal.
TEST(Atommasse, ChemielisteBleibtChemie)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(chemie, atommasse_chemie));
    t.tippe(1, "1992648e-32");
    EXPECT_EQ(t.ergebnis(), "12,00");
    // Switching the option inside the chemistry entry is the critical step: value, result and
    // picture must all follow option 2, with 12 * u giving 1,992648e-026.
    t.option(2);
    t.tippe(1, "12");
    EXPECT_EQ(t.ergebnis(), "1,992648e-026");
    EXPECT_EQ(t.bild(), "p_197_2");
}

TEST(QuantenAtom, FeindlicheEingaben)
{
    // The last argument equals the number of options that pruefe_optionen expects for the formula,
    // so it has to grow when an option is added.
    pruefe_feindliche_eingaben(physik, austritt, 2);
    pruefe_feindliche_eingaben(physik, frequenz, 2);
    pruefe_feindliche_eingaben(physik, wellenlaenge, 2);
    pruefe_feindliche_eingaben(physik, broglie, 3);
    pruefe_feindliche_eingaben(physik, compton, 2);
    pruefe_feindliche_eingaben(physik, atommasse, 2);
    pruefe_feindliche_eingaben(chemie, atommasse_chemie, 2);
    pruefe_feindliche_eingaben(physik, nukleonen, 3);
    pruefe_feindliche_eingaben(physik, bindung, 2);
    pruefe_feindliche_eingaben(physik, kernmasse, 3);
    pruefe_feindliche_eingaben(physik, energiedosis, 3);
    pruefe_feindliche_eingaben(physik, aequivalent, 3);
    pruefe_feindliche_eingaben(physik, defekt, 4);
    pruefe_feindliche_eingaben(physik, aktivitaet, 3);
}
