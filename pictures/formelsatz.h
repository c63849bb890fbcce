#pragma once
// Formeltext -> Satzbaum. Der Text wird so geschrieben, wie man eine Formel tippt; gesetzt wird er
// von formelsetzer.h. Grammatik (Leerzeichen trennen nur Wörter, sonst bedeutungslos):
//
//   folge     := beziehung ( (',' | ';') beziehung )*
//   beziehung := summe ( relation summe )*
//                relation: =  <  >  <=  >=  !=  ~ (ungefähr)  ->  <->
//   summe     := term ( ('+' | '-' | '+-' | '-+') term )*            +- ist ±, -+ ist ∓
//   term      := ('-' | '+' | '+-' | '-+') term | produkt            Vorzeichen vor dem ganzen Produkt
//   produkt   := bruch ( ('*' | ':' | 'times') operand | bruch )*     * ist ·, 'times' ist ×;
//                                                                     nebeneinander = Produkt ohne Punkt
//   operand   := ('-' | '+' | '+-') operand | bruch
//   bruch     := faktor ( '/' faktor )*                               / bindet stärker als *, links
//                Jedes '/' wird ein Bruch mit Bruchstrich; runde Klammern direkt um Zähler oder Nenner
//                fassen nur zusammen und werden nicht gezeichnet: (P * 100) / G, G * p / 100 = G · p/100.
//   faktor    := ('-' | '+') faktor | potenz
//   potenz    := einzeln ( einzeln )*                                  nur wie unten gebunden
//                Eine Größe aus mehreren Zeichen bleibt eins, wie man sie liest: Δ mit dem Namen
//                dahinter (Delta l, Δλ, Delta_"R" S) und ein gestrichener Name mit dem direkt (ohne
//                Leerzeichen) folgenden (A'B' ist die Strecke A′B′). Delta l / l_0 ist Δl/l₀.
//   einzeln   := primaer ( '_' skript | '^' skript | '!' | "'" | '°' | 'deg' )*
//                je ein '_' und ein '^' pro Basis, in beliebiger Reihenfolge
//   skript    := ('-' | '+') [skript] | '{' folge '}' | '(' folge ')' | zahl | name | text | sqrt/root
//                {…} und (…) fassen nur zusammen: x_{1,2}, e^(-x), 10^-3, a_max, r^2
//                ein Vorzeichen allein ist eine Ladung: H_3 O^+, e^-; sonst in Anführungszeichen: ^"2-"
//   primaer   := zahl | name | text | '%' | 'inf' | '(' folge ')' | '[' folge ']' | '{' folge '}'
//              | 'sqrt' '(' folge ')' | 'root' '(' folge ')' '(' folge ')'      Wurzel, n-te Wurzel
//              | 'abs' '(' folge ')' | 'bar' '(' folge ')'                    |x|, Überstrich
//              | funktion [ '_' skript ] [ '^' skript ] argument
//   argument  := '(' folge ')' | potenz        sin(alpha) und sin alpha werden beide "sin α";
//                                              Klammern bleiben, wenn mehr als ein Zeichen drinsteht
//   zahl      := Ziffern [ (',' | '.') Ziffern ]      9,81  1,2 (also x_1,2 = x mit Index "1,2")
//   name      := Buchstaben (ohne Ziffern)            kursiv; griechische Namen werden Glyphen:
//                alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi pi rho sigma
//                tau phi chi psi omega und groß Gamma Delta Theta Lambda Xi Pi Sigma Phi Psi Omega
//   funktion  := sin cos tan cot arcsin arccos arctan arccot sinh cosh tanh ln lg log exp   (aufrecht)
//   text      := '"' beliebige Zeichen '"'            aufrecht, für Einheiten und Wörter: "m/s", "Grundwert"
//
// Unicode-Zeichen gehen ebenfalls: · × ± ∓ − ≤ ≥ ≠ ≈ → ⇌ ° ∞ √ ² ³, griechische Buchstaben direkt.
#include <string>
#include <string_view>
#include <vector>

enum class KnotenArt {
    Zahl,       // text: Ziffern wie getippt
    Name,       // text: Variablenname, kursiv
    Griechisch, // text: Glyphe (UTF-8)
    Text,       // text: aufrechter Text aus "..."
    Symbol,     // text: % oder ∞
    Funktionsname,
    Operator,    // text: + - +- -+ * times : juxt; kinder: links, rechts
    Beziehung,   // text: = < > <= >= != ~ -> <->; kinder: links, rechts
    Vorzeichen,  // text: - + +- -+; kinder: operand
    Liste,       // text: Trenner , oder ;; kinder: Glieder
    Bruch,       // kinder: zähler, nenner
    Wurzel,      // kinder: radikand [, index]
    Skript,      // text: _ ^ _^; kinder: basis, unten und/oder oben
    Klammer,     // text: ( [ |; kinder: inhalt
    Gruppe,      // {…}: unsichtbar
    Nachsatz,    // text: ! ' °; kinder: operand
    Ueberstrich, // kinder: inhalt
    Funktion,    // kinder: kopf (Funktionsname, evtl. mit Skript), argument
    Verbund,     // eine Größe aus Teilen: Δl, Δ_R S, A′B′; kinder: die Teile
};

struct Knoten
{
    KnotenArt art = KnotenArt::Zahl;
    std::string text;
    std::vector<Knoten> kinder;
};

struct Zerlegung
{
    bool ok = false;
    Knoten baum;
    std::string fehler; // deutsche Meldung mit Zeichenposition, leer wenn ok
    std::size_t position = 0;
};

Zerlegung zerlege_formel(std::string_view text);

// Baum als S-Ausdruck, z. B. "(= A (* π (^ r 2)))": für Tests und Fehlersuche.
std::string beschreibe_knoten(const Knoten& k);
