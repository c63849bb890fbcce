#pragma once
// Beim Start: die Ausweichdateien, die Notizen halten, die das Notizfeld nicht zeigt, und ihr Vermerk als
// gesehen, sobald die Meldung sie nannte.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct Ausweichfund
{
    std::filesystem::path datei;
    bool neuer = false; // jünger als die Datei, oder die Datei fehlt
    // Hat dieser Start sie aus der temporären Datei eines abgebrochenen Speichern gerettet
    // (bewahre_abgebrochenes_speichern): die Datei, in die jenes Speichern ging. Sonst leer.
    std::filesystem::path abgebrochen_in;
};

// Beim Start, bevor die verwaisten temporären Dateien gehen: eine temporäre Datei eines Speicherns der Datei
// oder einer ihrer Ausweichdateien, das abbrach (ihr Prozess läuft nicht mehr), die ein ganzes
// Notizendokument hält, ist der neueste Text eines Speicherns, das nicht fertig wurde. Steht ihr ganzer Text
// schon in der Datei, in die es ging (neben der Datei auch in ihr selbst), bleibt sie zum Entfernen; sonst
// wird sie eine Ausweichdatei wie jede (die erste freie "notizen (N).txt" daneben, in der Zuflucht auch die
// Datei selbst, mit dem Vermerk und ihrer Änderungszeit), die der Start nennt, und erst dann entfernt. Eine,
// deren Speichern mitten im Dokument abbrach, hält keinen ganzen Text: sie bleibt zum Entfernen. in_zuflucht:
// datei ist die in einem Ordner der Zuflucht; der Vermerk nennt dann das Verzeichnis, das die temporäre Datei
// nannte. false, wo eine so nicht bewahrt werden konnte: dann darf keine temporäre Datei der Notizen in
// diesem Verzeichnis entfernt werden.
bool bewahre_abgebrochenes_speichern(const std::filesystem::path& datei, bool in_zuflucht = false);

// Die Ausweichdateien dieses Benutzers zur Datei, die der Start nennt: die mit ungesehenem Vermerk, erst die
// daneben, dann die in den Ordnern der Zuflucht, deren Vermerk das Verzeichnis der Datei nennt. Eine ohne
// Vermerk schrieb nicht dieses Programm, auch wenn sie so heißt; nie eine, deren ganzer Text in den geladenen
// Notizen steht (geladen: der Text, den das Laden gab): sie vermerkt es als gesehen, denn in ihr stehen keine
// Notizen, die der Benutzer nicht hat. zufluchtsordner: zufluchtsordner_des_benutzers(), vom Start einmal
// gesucht.
std::vector<Ausweichfund>
suche_zu_nennende_ausweichdateien(const std::filesystem::path& datei, const std::string& geladen,
                                  const std::vector<std::filesystem::path>& zufluchtsordner);

// Nach der Meldung beim Start: der Vermerk wird gesehen, der nächste Start nennt die Datei nicht mehr.
void vermerke_gesehen(const std::filesystem::path& ausweichdatei);

// Ob der ganze Text einer Kopie, Zeichen für Zeichen in seiner Folge, in den Notizen text steht: dann fehlt
// dem Benutzer nichts von ihr.
bool steht_ganz_in(std::string_view kopie, std::string_view text);
