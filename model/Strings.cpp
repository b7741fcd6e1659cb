/*
 * Keeps texts in a table by resource number, which RegisterString can extend or overwrite and
 * LoadString reads, and fills numbered placeholders in message patterns.
 */
#include "model/Strings.h"

#include <map>

namespace {
// The table is built on the first call, so RegisterString also works from another source file's
// static initialiser, whatever order those run in.
std::map<int, std::string>& Table() {
  static std::map<int, std::string> table = {
      {32891,
       "Abstrakte Klassen\nNormale Klassen\nKlassenmember\nStereotypen\nZustandsinhalte\nZustände\n"
       "Verbindungen\nRollentext\nNachrichtentext\nInfotext\nDiagramminfo Kopf\nDiagramminfo Überschriften\n"
       "Diagramminfo Inhalt\nText(Geschäftsprozeßdiagramm)\nObjektkopf(Objektdiagramm)\nObjektrumpf(Objektdiagramm)\n"},
      {112,
       "Zustände\nUnter Zustände\nMini-Zustände\nKlassen\nVerbindungen\nSelektiertes Objekt\n"
       "Selektierte Verbindung\nRolle\nLebenslinie\nNachricht\nAntwort\nKreuz\nInfobox\nUnsichtbare Objekte\n"
       "Diagramminfo\nUnter Verbindungen\nTextblasen\nFigur\nRahmen(Geschäftsprozeß)\n"
       "Verbindung(Geschäftsprozeß)\nObjekte(Objektdiagramm)\n"},
      {32892, "Klassendiagramm\nGeschäftprozeßdiagramm\nObjektdiagramm\nSequenzdiagramm\nZustandsdiagramm\n"},
      {32893,
       "Klassendiagramme\nGeschäftsprozeßdiagramme\nObjektdiagramme\nSequenzdiagramme\nZustandsdiagramme\n"},
      {61443, "Unbenannt"},
  };
  return table;
}
}  // namespace

std::string LoadString(int id) {
  auto it = Table().find(id);
  return it == Table().end() ? std::string() : it->second;
}

void RegisterString(int id, const std::string& text) { Table()[id] = text; }

std::string FormatMessage(const std::string& pattern, const std::string& a1, const std::string& a2,
                          const std::string& a3) {
  std::string out;
  // One pass over the pattern: inserted text is not scanned again, so a path containing "%2" stays
  // as it is. A "%" not followed by 1, 2 or 3 is copied unchanged, as in "100%" or "%4".
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '3') {
      const char n = pattern[++i];
      out += n == '1' ? a1 : n == '2' ? a2 : a3;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
