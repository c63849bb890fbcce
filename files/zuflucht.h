#pragma once
// Die letzte Zuflucht der Notizen: der Ordner des Benutzers, der sie nimmt, wo nichts im Arbeitsverzeichnis
// sie nehmen kann, und die Ordner, in denen der Start nach ihnen sucht.
#include "files/arbeitsverzeichnis.h"

#include <filesystem>
#include <vector>

// Der Ordner des Benutzers, der die Notizen nimmt, wo nichts im Arbeitsverzeichnis sie nehmen kann:
// "zalvano" in $XDG_DATA_HOME (nur einem absoluten), sonst in ~/.local/share; leer, wenn der Benutzer kein
// Heimatverzeichnis hat ("/" gilt als keines: so heißt es für Benutzer ohne eigenes). Wo er keinen hat, sagt
// ohne, warum: ein gesetztes XDG_DATA_HOME, das nur nicht absolut ist, heißt nicht "nicht angegeben".
struct Datenordner
{
    enum class Mangel { keiner, nichts_angegeben, xdg_nicht_absolut };
    std::filesystem::path zuflucht;
    Mangel ohne = Mangel::keiner;
};
Datenordner bestimme_datenordner();
std::filesystem::path ordner_der_letzten_zuflucht();
// Ein eigener Ordner im temporären Ordner, der sich nicht anlegen ließ: die Vorlage, aus der mkdtemp ihn
// machen sollte ("/tmp/zalvano-XXXXXX"), und warum (Art nichts, mit der fehlernummer von mkdtemp und, wo es
// sich an einem Ordner festmachen lässt, hindernis).
struct Anlegefehler
{
    std::filesystem::path ordner;
    Verzeichnislage lage;
    bool operator==(const Anlegefehler&) const = default;
};
// Was ein Speichern als Ordner der letzten Zuflucht bekam.
struct Zufluchtsordner
{
    // Der Ordner, der die Notizen nimmt: angelegt, ein Verzeichnis des Benutzers, kein Link; der im
    // Datenordner oder, wo der nicht taugt, ein eigener, neu angelegter im temporären Ordner. Leer, wenn
    // keiner sie nimmt.
    std::filesystem::path ordner;
    // Der im Datenordner des Benutzers (ordner_der_letzten_zuflucht), wenn er nicht ordner ist: sein Pfad
    // (leer, wenn der Benutzer keinen Datenordner hat; dann nichts ohne fehlernummer) und was dort steht oder
    // warum er sich nicht anlegen ließ (nichts mit fehlernummer und, wo es sich festmachen lässt, hindernis).
    std::filesystem::path erster;
    Verzeichnislage lage_des_ersten;
    // Warum erster leer ist.
    Datenordner::Mangel ohne_datenordner = Datenordner::Mangel::keiner;
    // Die eigenen Ordner im temporären Ordner, die sich nicht anlegen ließen, in der Reihenfolge der
    // Versuche: der in $TMPDIR vor dem in /tmp.
    std::vector<Anlegefehler> nicht_angelegt;
};
// Legt den Ordner der letzten Zuflucht an, wo er fehlt, nur für den Benutzer (die Ordner darüber, wie jedes
// Programm sie anlegt). Ein vorhandener muss ein Verzeichnis des Benutzers sein, kein Link. Taugt er nicht,
// nimmt ein frisch angelegter Ordner "zalvano-XXXXXX" nur für den Benutzer im temporären Ordner ($TMPDIR,
// wenn absolut und dort einer entsteht, sonst /tmp) die Notizen; derselbe für jedes weitere Speichern dieses
// Prozesses, solange er besteht.
Zufluchtsordner lege_ordner_der_letzten_zuflucht_an();
// Der Ordner "zalvano-XXXXXX" im temporären Ordner allein: wo der im Datenordner die Datei nicht nahm. Mit
// nur_in_tmp der in /tmp: wo schon der in $TMPDIR die Datei nicht nahm (sein Datenträger voll, ein Ordner
// entsteht dort trotzdem); derselbe für jedes weitere Speichern, solange er besteht. Leer, wo keiner
// entsteht, mit nur_in_tmp auch, wo $TMPDIR kein anderer Ordner ist als /tmp. Jeden, den mkdtemp nicht
// anlegte, hängt es an nicht_angelegt an, in der Reihenfolge der Versuche.
std::filesystem::path lege_temporaeren_ordner_an(std::vector<Anlegefehler>& nicht_angelegt,
                                                 bool nur_in_tmp = false);
// Ob ordner, einer im temporären Ordner, in /tmp liegt: nach ihm bleibt kein temporärer Ordner mehr.
bool liegt_in_tmp(const std::filesystem::path& ordner);
// Was an der Stelle eines Ordners, den ein Speichern als Zuflucht bekam, jetzt steht, wo es ihn so nicht
// bekäme: ein Link, ein Verzeichnis eines anderen Benutzers, oder im temporären Ordner eines des Benutzers,
// das nicht mehr genau die Rechte 0700 hat: eines, in dem Gruppe oder andere Rechte haben, eines ohne das
// Recht des Benutzers, es zu durchsuchen, eines ohne sein Schreibrecht, eines mit anderen Rechten sonst (ohne
// Leserecht, mit einem Sonderbit). keiner auch, wo nichts oder kein Verzeichnis steht: das sagt das Schreiben
// selbst.
enum class Zufluchtsmangel {
    keiner,
    link,
    anderer_benutzer,
    offen_fuer_andere,
    ohne_suchrecht,
    ohne_schreibrecht,
    andere_rechte
};
Zufluchtsmangel pruefe_zufluchtsordner(const std::filesystem::path& ordner);
// Jeder Ordner, in dem dieses Programm Notizen des Benutzers als letzte Zuflucht abgelegt haben kann: der im
// Datenordner und, wo der nicht taugte, die eigenen im temporären Ordner ("zalvano-XXXXXX" in $TMPDIR und in
// /tmp, nur für den Benutzer). Nur Verzeichnisse des Benutzers, keine Links. Der Start sucht darin, was aus
// seinem Arbeitsverzeichnis dorthin ging.
std::vector<std::filesystem::path> zufluchtsordner_des_benutzers();
