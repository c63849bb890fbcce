/*
 * Feeds formula texts to the parser and compares the resulting tree, written out as text, or the
 * error message with a table. The accepted formulas fix precedence, the treatment of parentheses,
 * scripts, functions and compound quantities; the rejected ones fix what is reported and where.
 * Each row is parsed on its own, so a new rule can be pinned down by adding one.
 */
#include "pictures/formelsatz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fall
{
    const char* text;
    // Written with the operator first and its operands after it: "a + b * c" becomes (+ a (* b
    // c)), so the nesting shows what binds more tightly.
    const char* baum;
};

class Zerlegen : public testing::TestWithParam<Fall>
{
};

TEST_P(Zerlegen, ergibtSatzbaum)
{
    const Zerlegung z = zerlege_formel(GetParam().text);
    // Stops here on a parse error and shows the message, since there would be no meaningful tree
    // to compare.
    ASSERT_TRUE(z.ok) << z.fehler;
    EXPECT_EQ(beschreibe_knoten(z.baum), GetParam().baum);
}

// Some results are easy to misjudge. A fraction takes only its direct neighbour, so a * b / c is a
// times b/c, while a / b / c groups from the left. A leading minus covers the whole product in -a
// * b. Round parentheses vanish when they enclose a whole numerator or denominator, but remain as
// paren under an exponent. Scripts end up with the index first whichever way they were typed:
// x^2_1 and x_1^2 give the same tree. Plain neighbours become juxt, whereas Delta l becomes a
// verbund that a fraction bar takes whole.
INSTANTIATE_TEST_SUITE_P(
    Formeln, Zerlegen,
    testing::Values(
        // typische Formeln
        Fall{"A = pi * r^2", "(= A (* π (^ r 2)))"}, Fall{"A = π · r²", "(= A (* π (^ r 2)))"},
        Fall{"P = G * p / 100", "(= P (* G (/ p 100)))"}, Fall{"p = (P * 100) / G", "(= p (/ (* P 100) G))"},
        Fall{"Fh = (Fg * h) / l", "(= Fh (/ (* Fg h) l))"},
        Fall{"x_1,2 = -p/2 +- sqrt((p/2)^2 - q)",
             "(= (_ x 1,2) (+- (u- (/ p 2)) (sqrt (- (^ (paren (/ p 2)) 2) q))))"},
        Fall{"alpha = arcsin(a / c)", "(= α (fn arcsin (paren (/ a c))))"},
        Fall{"V = root(3)(a)", "(= V (root 3 a))"},
        // Vorrang und Assoziativität
        Fall{"a + b * c", "(+ a (* b c))"}, Fall{"a - b + c", "(+ (- a b) c)"},
        Fall{"a / b / c", "(/ (/ a b) c)"}, Fall{"a * b / c", "(* a (/ b c))"},
        Fall{"-a * b", "(u- (* a b))"}, Fall{"a * -b", "(* a (u- b))"}, Fall{"a = b = c", "(= (= a b) c)"},
        Fall{"2 pi r", "(juxt (juxt 2 π) r)"}, Fall{"a^2 / 2", "(/ (^ a 2) 2)"},
        // Klammern: runde um Bruchteile fallen weg, sonst bleiben sie
        Fall{"(a/b)/(c/d)", "(/ (/ a b) (/ c d))"}, Fall{"(a + b)^2 / c", "(/ (^ (paren (+ a b)) 2) c)"},
        Fall{"[a + b] / c", "(/ (brack (+ a b)) c)"}, Fall{"{a + b} * c", "(* (group (+ a b)) c)"},
        Fall{"abs(x - 1)", "(abs (- x 1))"},
        // Skripte
        Fall{"e^(-x/2)", "(^ e (u- (/ x 2)))"}, Fall{"2^{n+1}", "(^ 2 (+ n 1))"},
        Fall{"10^-3", "(^ 10 (u- 3))"}, Fall{"x_1^2", "(_^ x 1 2)"}, Fall{"x^2_1", "(_^ x 1 2)"},
        Fall{"x_{1, 2}", "(_ x (list, 1 2))"}, Fall{"v_max", "(_ v max)"},
        Fall{"a^sqrt(2)", "(^ a (sqrt 2))"}, Fall{"(a/b)^(c/d)", "(^ (paren (/ a b)) (/ c d))"},
        // Funktionen
        Fall{"sin(alpha)", "(fn sin α)"}, Fall{"sin alpha", "(fn sin α)"},
        Fall{"cos(alpha + beta)", "(fn cos (paren (+ α β)))"},
        Fall{"sin^2 x + cos^2 x = 1", "(= (+ (fn (^ sin 2) x) (fn (^ cos 2) x)) 1)"},
        Fall{"log_2(n)", "(fn (_ log 2) n)"}, Fall{"ln(x)^2", "(fn ln (^ (paren x) 2))"},
        // griechische Namen, Zeichen und Nachsätze
        Fall{"Delta phi = omega * t", "(= (verbund Δ φ) (* ω t))"}, Fall{"Omega Sigma", "(juxt Ω Σ)"},
        Fall{"alpha = 90°", "(= α (° 90))"}, Fall{"beta = 30 deg", "(= β (° 30))"},
        Fall{"n! = n * (n - 1)!", "(= (! n) (* n (! (paren (- n 1)))))"},
        Fall{"f'(x)", "(juxt (' f) (paren x))"}, Fall{"a +- b -+ c", "(-+ (+- a b) c)"},
        Fall{"a <= b", "(<= a b)"}, Fall{"a ≠ b", "(!= a b)"},
        Fall{"2 H_2 + O_2 -> 2 H_2 O", "(-> (+ (juxt 2 (_ H 2)) (_ O 2)) (juxt (juxt 2 (_ H 2)) O))"},
        Fall{"x = inf", "(= x ∞)"},
        Fall{"pH = -lg(c(H_3 O^+))", "(= pH (u- (fn lg (paren (juxt c (paren (juxt (_ H 3) (^ O +))))))))"},
        Fall{"e^- + SO_4^\"2−\"", "(+ (^ e −) (_^ SO 4 \"2−\"))"}, Fall{"bar(x) = 3", "(= (bar x) 3)"},
        // Zahlen und Text
        Fall{"g = 9,81 \"m/s²\"", "(= g (juxt 9,81 \"m/s²\"))"},
        Fall{"p = P / G * 100 %", "(= p (juxt (* (/ P G) 100) %))"},
        Fall{"\"Fläche\" = a * b", "(= \"Fläche\" (* a b))"}, Fall{"Größe = 1.5", "(= Größe 1.5)"},
        Fall{"a = 3; b = 4", "(list; (= a 3) (= b 4))"},
        // Größen aus mehreren Zeichen bleiben eins: ein Bruchstrich nimmt sie ganz
        Fall{"epsilon = Delta l / l_0", "(= ε (/ (verbund Δ l) (_ l 0)))"},
        Fall{"l_0 = Δl / ε", "(= (_ l 0) (/ (verbund Δ l) ε))"},
        Fall{"T = (Delta_\"R\" H - Delta_\"R\" G) / Delta_\"R\" S",
             "(= T (/ (- (verbund (_ Δ \"R\") H) (verbund (_ Δ \"R\") G)) (verbund (_ Δ \"R\") S)))"},
        Fall{"Delta_\"R\" H_1 = Delta lambda", "(= (verbund (_ Δ \"R\") (_ H 1)) (verbund Δ λ))"},
        Fall{"AB / BC = A'B' / B'C'", "(= (/ AB BC) (/ (verbund (' A) (' B)) (verbund (' B) (' C))))"},
        Fall{"AB / A'B' = ZA / ZA'", "(= (/ AB (verbund (' A) (' B))) (/ ZA (' ZA)))"},
        Fall{"sin Delta phi", "(fn sin (verbund Δ φ))"},
        // ... aber nur dort: mit Leerzeichen nach dem Strich, vor Klammern und mit Malpunkt bleiben es
        // Faktoren
        Fall{"A' B' / c", "(juxt (' A) (/ (' B) c))"}, Fall{"Delta (a + b)", "(juxt Δ (paren (+ a b)))"},
        Fall{"Delta * x / y", "(* Δ (/ x y))"}, Fall{"Delta sin x", "(juxt Δ (fn sin x))"}));

struct Fehlerfall
{
    const char* text;
    // Only this part has to occur in the message, so the rest of its wording may change without
    // touching the table.
    const char* meldung; // Teil der Meldung
};

class Fehler : public testing::TestWithParam<Fehlerfall>
{
};

// Checks the message along with the refusal, because a formula could otherwise be rejected for the
// wrong reason and still pass.
TEST_P(Fehler, wirdGemeldet)
{
    const Zerlegung z = zerlege_formel(GetParam().text);
    EXPECT_FALSE(z.ok);
    EXPECT_NE(z.fehler.find(GetParam().meldung), std::string::npos) << z.fehler;
}

// Several rows are close relatives of valid formulas. An index and an exponent may share a base,
// but two of the same kind may not. sin takes an argument without parentheses, while sqrt and
// root(3) insist on them. The byte in the last row can't occur in UTF-8 and must be reported like
// any other unknown character.
INSTANTIATE_TEST_SUITE_P(
    Formeln, Fehler,
    testing::Values(Fehlerfall{"", "leere Formel"}, Fehlerfall{"   ", "leere Formel"},
                    Fehlerfall{"a = ", "endet unerwartet"},
                    Fehlerfall{"(a + b", "')' erwartet, Ende gefunden"}, Fehlerfall{"a)", "unerwartetes ')'"},
                    Fehlerfall{"a + * b", "unerwartetes '*'"}, Fehlerfall{"x^", "Exponent fehlt am Ende"},
                    Fehlerfall{"x^2^3", "doppelter Exponent"}, Fehlerfall{"x_1_2", "doppelter Index"},
                    Fehlerfall{"sin^2^3 x", "doppelter Exponent"}, Fehlerfall{"\"abc", "ohne schließendes"},
                    Fehlerfall{"a $ b", "unbekanntes Zeichen '$'"}, Fehlerfall{"sqrt x", "'(' erwartet"},
                    Fehlerfall{"root(3) a", "'(' erwartet"}, Fehlerfall{"y = sin", "Argument von sin fehlt"},
                    Fehlerfall{"y = sin + 1", "Argument von sin fehlt"},
                    Fehlerfall{"a = \xff", "unbekanntes Zeichen"}));

TEST(Zerlegen, meldetZeichenposition)
{
    // The offending * is at offset 4 counted from zero; the message counts from one and therefore
    // says 5.
    const Zerlegung z = zerlege_formel("a + * b");
    EXPECT_EQ(z.position, 4u);
    EXPECT_NE(z.fehler.find("Zeichen 5"), std::string::npos);
}

TEST(Zerlegen, tiefeVerschachtelungEndetMitFehler)
{
    // The parentheses are balanced and enclose a valid operand, so depth is the only ground for
    // refusing this text. The parser has to return with an error of its own here, however deep the
    // input goes.
    const std::string tief = std::string(5000, '(') + "a" + std::string(5000, ')');
    const Zerlegung z = zerlege_formel(tief);
    EXPECT_FALSE(z.ok);
    EXPECT_NE(z.fehler.find("verschachtelt"), std::string::npos);
}

} // namespace
