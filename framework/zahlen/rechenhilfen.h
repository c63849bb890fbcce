#pragma once
// Rechenhilfen der Formeln. Keine hängt oder hat undefiniertes Verhalten, gleich bei welcher Eingabe.

// n-te Wurzel nach Newton, von 1 aus, bis die relative Änderung höchstens `toleranz` ist.
// Gibt die reelle Wurzel: 0 für 0, eine negative Wurzel für ungerades n und negatives a,
// nan für gerades n und negatives a; negatives n ergibt 1 / (|n|-te Wurzel).
// n = 0 bleibt der Schritt durch 0 (±inf, nan für a = 1), wie ihn die Zinsformeln zeigen.
double berechne_nte_wurzel(double a, int n, double toleranz);

// n! für den ganzzahligen Teil von n; 1 für -1 < n < 2; inf ab 171, ohne weiterzuzählen. Ein negativer
// ganzzahliger Teil (und nan) hat keine Fakultät: nan.
double berechne_fakultaet(double n);

// Arkussinus und Arkuskosinus im Bogenmaß. Ein Verhältnis, das im Dezimalen genau ±1 ist, kann nach der
// binären Rundung ein paar Einheiten der letzten Stelle darüber liegen (0,9 / (3 · 0,3)): bis dahin gilt es
// als ±1. Was wirklich außerhalb [-1, 1] liegt, ist nan (keine Lösung), nie ein Ersatzwert.
double berechne_arcsin(double x);
double berechne_arccos(double x);

// Sinus, Kosinus und Tangens eines Winkels in Grad. Erst in Grad auf weniger als eine Umdrehung gebracht
// (genau), dann im Bogenmaß gerechnet: Vielfache von 90° geben genau 0 und ±1, der Tangens auch bei
// ungeraden Vielfachen von 45° genau ±1; sonst dasselbe wie sin(bogenmass(grad)). tan 90° und tan 270°
// haben keinen Wert (nan).
double sin_grad(double grad);
double cos_grad(double grad);
double tan_grad(double grad);

// Zur Null hin abgeschnitten und auf den int-Bereich begrenzt; nan ergibt 0.
int begrenze_auf_int(double wert);
