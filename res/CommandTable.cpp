/*
 * Holds the command data of the workbench as tables that are built once and then only read:
 * prompts, menus, shortcuts, the main toolbar and the palettes. The command id ties them together:
 * a button row lists bare ids, and their texts come from the prompt map through CommandPrompt,
 * whose result CommandStatusText and CommandToolTip cut at the line end. The tables are
 * function-local statics, so they are built on first use and the references handed out stay valid
 * until the program exits. RegisterWorkbenchStrings passes the same prompts on to the string
 * table.
 */
#include "res/CommandTable.h"

#include <map>

#include "model/Strings.h"

namespace {

// One string per command: status text, line end, tooltip. Of two entries with the same id a map
// keeps the first and drops the other without a message, so an id written as a number must not
// repeat the value of a constant that is listed too; 32783, for example, is already there as
// kDelete.
const std::map<int, std::string>& Prompts() {
  // The recent-file entries cover kRecentFirst + 0 to + 3, which is 57616 to 57619; if
  // kRecentCount grows beyond 4, the added ids have no prompt until they get lines here. The icons
  // decode these texts as UTF-8, so the umlauts must be compiled in that encoding.
  static const std::map<int, std::string> prompts = {
      // application
      {cmd::kNew, "Erstellt ein neues Projekt.\nNeu"},
      {cmd::kOpen, "Öffnet ein bestehendes Projekt.\nÖffnen"},
      {cmd::kSave, "Speichert das geöffnete Projekt.\nSpeichern"},
      {cmd::kSaveAs, "Speichert das geöffnete Projekt unter neuem Namen.\nSpeichern unter"},
      {cmd::kClose, "Schließt das geöffnete Projekt.\nSchließen"},
      {cmd::kAddDiagram, "Fügt ein Diagramm hinzu.\nDiagramm hinzufügen"},
      {cmd::kProjectProperties, "Zeigt die Projekteigenschaften an.\nProjekteigenschaften"},
      {cmd::kSettings, "Blendet die Einstellungen ein.\nEinstellungen"},
      {cmd::kImportPartModel, "Teilmodell importieren.\nImport"},
      {cmd::kExportPartModel, "Teilmodell exportieren.\nExport"},
      {cmd::kPrintSetup, "Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung"},
      {cmd::kWriteVxm, "Torva VXM generieren...\nVXM generieren"},
      {cmd::kRunModelCompiler, "Torva Anwendung generieren...\nTorva Anwendung generieren"},
      {cmd::kJavaApplication, "Java Anwendung generieren...\nJava Anwendung generieren"},
      // frame
      {cmd::kWorkspace, "Blendet den Arbeitsbereich ein oder aus.\nArbeitsbereich ein-/ausschalten"},
      {cmd::kPalette, "Blendet die Werkzeug-Symbolleiste ein oder aus.\nWerkzeug-Symbolleiste ein-/ausschalten"},
      {cmd::kTypeList, "Zeigt die Typenliste an.\nTypenliste"},
      {cmd::kZoomBox, "Zoombox\nZoombox"},
      // views
      {cmd::kUndo, "Macht die letzte Aktion rückgängig.\nRückgängig"},
      {cmd::kRedo, "Stellt die vorher rückgängig gemachte Aktion wieder her.\nWiederherstellen"},
      {cmd::kDelete, "Löscht aktives Diagrammelement.\nLöschen"},
      {cmd::kEdit, "Editiert aktives Diagrammelement.\nEditieren"},
      {cmd::kTransfer, "Transfer nach OOD.\nTransfer"},
      {cmd::kGenerateCode, "Quellcode generieren.\n Quellcode erstellen"},
      {cmd::kDiagramInfo, "Blendet die Diagramminfo ein oder aus.\nDiagramminfo"},
      {cmd::kPageRaster, "Blendet Seitenraster ein\nSeitenraster"},
      {cmd::kZoomOut, "Verkleinert das aktuelle Diagramm\nVerkleinern"},
      {cmd::kZoomIn, "Vergrößert das aktuelle Diagramm\nVergrößern"},
      {cmd::kPageSetup, "Diagrammgröße, Kopf- und Fußzeilen einstellen.\nSeite einrichten"},
      {cmd::kPrintClassInfo, "Test"},
      {32772, "Erstellt neue Klasse\nNeue Klasse"},
      {33000, "Erstellt neue Klasse\nNeue Klasse"},
      {32774, "Erstellt neues Attribut\nNeues Attribut"},
      {32776, "Erstellt neue Operation\nNeue Operation"},
      {32864, "Erstellt Vererbung\nVererbung"},
      {32787, "Erstellt neue Assoziation\nNeue Assoziation"},
      {32788, "Erstellt neue Komposition\nNeue Komposition"},
      {32837, "Erstellt neue Linkverbindung\nNeue Linkverbindung"},
      {32840, "Erstellt neuen Subset\nNeuer Subset"},
      {32843, "Erstellt neue Oder- Verbindung\nNeue Oder- Verbindung"},
      {32799, "Sucht Klasse im aktiven Diagramm\nSuchen"},
      {32794, "Kopiere selektierte Klasse\nKlasse kopieren"},
      {32842, "Erstellt neue Infobox\nNeue Infobox"},
      {32871, "Erstellt neue Infobox\nNeue Infobox"},
      {32833, "Erstellt neues Objekt\nNeues Objekt"},
      {32841, "Aktivierung beginnen\nNeue Aktivierung"},
      {32836, "Verbindet mit neuem Objekt\nObjekt verbinden"},
      {32868, "Aktivierung verzweigen.\nAktivierung verzweigen"},
      {32867, "Zerstört die Lebenslinie nach Aktivierung\nLebenslinie zerstören"},
      {32852, "Hebt die Zerstörung der Lebenslinie wieder auf\nZerstörung aufheben"},
      {32847, "Diagramm anordnen\nAnordnen"},
      {32838, "Erstellt neue Lebenslinie\nNeue Lebenslinie"},
      {32839, "Entfernt Lebenslinie.\nLebenslinie entfernen"},
      {33010, "Erstellt neues Objekt\nNeues Objekt"},
      {33011, "Aktivierung beginnen\nNeue Aktivierung"},
      {33012, "Verbindet mit neuem Objekt\nObjekt verbinden"},
      {33013, "Zerstört die Lebenslinie nach Aktivierung\nLebenslinie zerstören"},
      {33014, "Hebt die Zerstörung der Lebenslinie wieder auf\nZerstörung aufheben"},
      {33015, "Diagramm anordnen\nAnordnen"},
      {33016, "Aktivierung verzweigen.\nAktivierung verzweigen"},
      {33017, "Erstellt neue Lebenslinie\nNeue Lebenslinie"},
      {33018, "Entfernt Lebenslinie.\nLebenslinie entfernen"},
      {33004, "Erstellt neuen Startzustand\nNeuer Startzustand"},
      {33005, "Erstellt neuen Endzustand\nNeuer Endzustand"},
      {33006, "Erstellt neuen Zustand\nNeuer Zustand"},
      {33007, "Erstellt neuen 'History' -Zustand\nNeuer 'History'- Zustand"},
      {33008, "Erstellt neuen 'Deep-History' -Zustand\nNeuer 'Deep-History'- Zustand"},
      {33009, "Erstellt neuen Gruppenzustand\nNeuer Gruppenzustand"},
      {32831, "Fügt eine Transition ein\nNeue Transition"},
      {32807, "Erstellt neuen Startzustand\nNeuer Startzustand"},
      {32808, "Erstellt neuen Endzustand\nNeuer Endzustand"},
      {32809, "Erstellt neuen 'History' -Zustand\nNeuer 'History'- Zustand"},
      {32810, "Erstellt neuen 'Deep-History' -Zustand\nNeuer 'Deep-History'- Zustand"},
      {32812, "Erstellt neuen Zustand\nNeuer Zustand"},
      {32813, "Erstellt neuen Gruppenzustand\nNeuer Gruppenzustand"},
      {33001, "Erstellt neuen Akteur\nNeuer Akteur"},
      {33002, "Erstellt neue Textblase\nNeue Textblase"},
      {32861, "Erstellt neue Verbindung\nNeue Verbindung"},
      {33003, "Erstellt neues Objekt\nNeues Objekt"},
      {32863, "Erstellt neue Verbindung\nNeue Verbindung"},
      // commands of the platform's frame
      {cmd::kPrint, "Druckt das aktive Diagramm.\nDrucken"},
      {cmd::kPrintPreview, "Zeigt die Seitenansicht des aktiven Diagramms.\nSeitenansicht"},
      {cmd::kExit, "Beendet das Programm; fragt, ob das Projekt gespeichert werden soll.\nBeenden"},
      {cmd::kToolBar, "Blendet die Symbolleiste ein oder aus.\nSymbolleiste ein-/ausschalten"},
      {cmd::kStatusBar, "Blendet die Statusleiste ein oder aus.\nStatusleiste ein-/ausschalten"},
      {cmd::kCascade, "Ordnet die Fenster überlappend an.\nÜberlappend"},
      {cmd::kTileHorz, "Ordnet die Fenster übereinander an.\nÜbereinander"},
      {cmd::kTileVert, "Ordnet die Fenster nebeneinander an.\nNebeneinander"},
      {cmd::kArrangeIcons, "Ordnet die Symbole am unteren Fensterrand an.\nSymbole anordnen"},
      {cmd::kNextPane, "Wechselt zum nächsten Fenster.\nNächstes Fenster"},
      {cmd::kPrevPane, "Wechselt zum vorherigen Fenster.\nVorheriges Fenster"},
      {cmd::kAbout, "Zeigt Programminformationen, Versionsnummer und Copyright an.\nInfo"},
      {cmd::kHelpIndex, "Zeigt die Hilfe an.\nHilfe"},
      {cmd::kHelpFinder, "Zeigt die Hilfethemen an.\nHilfethemen"},
      {cmd::kHelpUsing, "Zeigt an, wie die Hilfe verwendet wird.\nHilfe verwenden"},
      {cmd::kContextHelp, "Zeigt die Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern an.\nHilfe"},
      {cmd::kRecentFirst + 0, "Öffnet dieses Projekt.\n"},
      {cmd::kRecentFirst + 1, "Öffnet dieses Projekt.\n"},
      {cmd::kRecentFirst + 2, "Öffnet dieses Projekt.\n"},
      {cmd::kRecentFirst + 3, "Öffnet dieses Projekt.\n"},
  };
  return prompts;
}

// The braces fill MenuEntry by position (kind, id, text, children), so a change to the order of
// its fields must be followed in these four helpers.
MenuEntry Cmd(int id, std::string text) { return {MenuEntry::Command, id, std::move(text), {}}; }
MenuEntry Sep() { return {MenuEntry::Separator, 0, {}, {}}; }
// One entry stands for the whole recent-file list and carries the first id of its range.
MenuEntry Recent() { return {MenuEntry::RecentFiles, cmd::kRecentFirst, {}, {}}; }
// A popup has id 0 just as a separator has, so the two can be told apart only by kind.
MenuEntry Pop(std::string text, std::vector<MenuEntry> children) {
  return {MenuEntry::Popup, 0, std::move(text), std::move(children)};
}

// Entries that stand in several menus with the same text.
MenuEntry New() { return Cmd(cmd::kNew, "&Neu\tStrg+N"); }
// The text after the tab only names the shortcut. The shortcut itself is listed under the same id
// in GetAccelerators, and the two have to be changed together.
MenuEntry Open() { return Cmd(cmd::kOpen, "Ö&ffnen...\tStrg+O"); }
MenuEntry Close() { return Cmd(cmd::kClose, "&Schließen"); }
MenuEntry Save() { return Cmd(cmd::kSave, "S&peichern\tStrg+S"); }
MenuEntry SaveAs() { return Cmd(cmd::kSaveAs, "Speichern &unter..."); }
MenuEntry PrintSetup() { return Cmd(cmd::kPrintSetup, "Drucker&einrichtung..."); }
MenuEntry Exit() { return Cmd(cmd::kExit, "&Beenden"); }

// Each call returns a new list, so Menu110 can append to its copy without altering the popup in
// Menu109.
std::vector<MenuEntry> ViewEntries() {
  return {Cmd(cmd::kToolBar, "&Symbolleiste"), Cmd(cmd::kStatusBar, "S&tatusleiste"),
          Cmd(cmd::kWorkspace, "&Arbeitsbereich"), Cmd(cmd::kPalette, "&Werkzeuge")};
}

std::vector<MenuEntry> ProjectEntries() {
  return {Cmd(cmd::kAddDiagram, "Diagramm &hinzufügen"), Cmd(cmd::kProjectProperties, "&Eigenschaften"),
          Cmd(cmd::kSettings, "&Einstellungen"), Cmd(cmd::kTypeList, "&Typenliste")};
}

MenuEntry HelpPopup() {
  return Pop("&?", {Cmd(cmd::kHelpIndex, "Kavor-Hilfe"), Cmd(cmd::kHelpFinder, "&Hilfethemen"),
                    Cmd(cmd::kHelpUsing, "Hilfe verwenden"), Sep(), Cmd(cmd::kAbout, "Inf&o über Kavor...")});
}

// Shares its entries with Menu110 through the helpers above, so a change to a helper shows in
// both. It has no popups for editing, generating and windows, and its file popup lacks the
// part-model, print, preview and page setup entries.
std::vector<MenuEntry> Menu109() {
  return {
      Pop("&Datei", {New(), Open(), Close(), Sep(), Save(), SaveAs(), Sep(), PrintSetup(), Sep(), Recent(), Sep(),
                     Exit()}),
      Pop("&Ansicht", ViewEntries()),
      Pop("&Projekt", ProjectEntries()),
      HelpPopup(),
  };
}

// The view and project popups extend the shared lists: ViewEntries gives four entries, and with
// the separator and the diagram info the popup has six.
std::vector<MenuEntry> Menu110() {
  std::vector<MenuEntry> view = ViewEntries();
  view.push_back(Sep());
  view.push_back(Cmd(cmd::kDiagramInfo, "&Diagramminfo"));
  std::vector<MenuEntry> project = ProjectEntries();
  project.push_back(Sep());
  project.push_back(Cmd(cmd::kPrintClassInfo, "&Klasseninformation drucken"));
  return {
      Pop("&Datei", {New(), Open(), Close(), Sep(), Save(), SaveAs(), Sep(),
                     Cmd(cmd::kExportPartModel, "Teilmodell e&xportieren..."),
                     Cmd(cmd::kImportPartModel, "Teilmodell i&mportieren..."), Sep(),
                     Cmd(cmd::kPrint, "&Drucken...\tStrg+P"), Cmd(cmd::kPrintPreview, "Sei&tenansicht"),
                     Cmd(cmd::kPageSetup, "Seite einrichten"), PrintSetup(), Sep(), Recent(), Sep(), Exit()}),
      Pop("&Bearbeiten", {Cmd(cmd::kUndo, "&Rückgängig\tStrg+Z"), Cmd(cmd::kRedo, "&Wiederherstellen\tStrg+Y"),
                          Sep(), Cmd(cmd::kDelete, "E&ntfernen\tDel"), Cmd(cmd::kEdit, "Editieren\tEnter")}),
      Pop("&Generieren", {Cmd(cmd::kTransfer, "&Entwurfsüberführung..."),
                          Cmd(cmd::kGenerateCode, "&Quellcode (C++/Java)...")}),
      Pop("&Ansicht", view),
      Pop("&Projekt", project),
      Pop("&Fenster", {Cmd(cmd::kCascade, "Über&lappend"), Cmd(cmd::kTileVert, "&Nebeneinander"),
                       Cmd(cmd::kTileHorz, "Ü&bereinander"), Cmd(cmd::kArrangeIcons, "&Symbole anordnen")}),
      HelpPopup(),
  };
}

// "Neues" is a popup inside a popup, so whoever walks these tables must follow children
// recursively and not stop after one level.
std::vector<MenuEntry> Menu180() {
  return {
      Pop("Projekt", {Cmd(cmd::kAddDiagram, "Neues Diagramm"), Cmd(cmd::kProjectProperties, "Eigenschaften")}),
      Pop("&Diagramm",
          {Pop("Neues", {Cmd(cmd::kTreeNewClasses, "Klassendiagramm"),
                         Cmd(cmd::kTreeNewUseCase, "Geschäftsprozeßdiagramm"),
                         Cmd(cmd::kTreeNewObject, "Objektdiagramm"), Cmd(cmd::kTreeNewSequence, "Sequenzdiagramm"),
                         Cmd(cmd::kTreeNewState, "Zustandsdiagramm")}),
           Cmd(cmd::kTreeShow, "Anzeigen"), Cmd(cmd::kTreeDelete, "Löschen"), Cmd(cmd::kTreeRename, "Umbenennen"),
           Cmd(cmd::kTreeProperties, "Eigenschaften")}),
  };
}

}  // namespace

// find() is used because the map is const and an unknown id must not add an entry; such an id
// gives an empty string.
std::string CommandPrompt(int id) {
  auto it = Prompts().find(id);
  return it == Prompts().end() ? std::string() : it->second;
}

// Without a line end find() returns npos, and substr(0, npos) is then the whole prompt. For kNew
// the result is "Erstellt ein neues Projekt.".
std::string CommandStatusText(int id) {
  const std::string p = CommandPrompt(id);
  return p.substr(0, p.find('\n'));
}

// For kNew the result is "Neu". When the line end is the last character, as in the recent-file
// prompts, nl + 1 equals the length, which substr still accepts and answers with an empty string.
// Blanks after the line end are kept.
std::string CommandToolTip(int id) {
  const std::string p = CommandPrompt(id);
  const auto nl = p.find('\n');
  return nl == std::string::npos ? std::string() : p.substr(nl + 1);
}

// The ids come in ascending order because the map is sorted by them, not in the order in which the
// table is written.
std::vector<int> CommandsWithPrompt() {
  std::vector<int> ids;
  for (const auto& [id, text] : Prompts()) ids.push_back(id);
  return ids;
}

// Each prompt is registered whole, with both parts, under its command id. The ids of the single
// strings after the loop do not occur among the prompts, so no id is registered twice here; a new
// string needs an id that keeps this so.
void RegisterWorkbenchStrings() {
  for (const auto& [id, text] : Prompts()) RegisterString(id, text);
  // 109 is also the number of a menu in GetMenuResource. Strings and menus are looked up
  // separately, so the same number can stand in both.
  RegisterString(109, "Kavor");
  RegisterString(32881, "OOA - Modell");
  RegisterString(32889, "OOD - Modell");
  RegisterString(32882, "Es existiert bereits ein Diagramm unter diesem Namen.\nBitte ändern sie ihre Eingabe.");
  RegisterString(32901, "Beenden Sie bitte erst die Druckvorschau!");
}

// The first call builds all three menus, whichever id it asks for. The empty list exists so that
// an unknown id also gets a reference to something that outlives the call.
const std::vector<MenuEntry>& GetMenuResource(int id) {
  static const std::vector<MenuEntry> m109 = Menu109(), m110 = Menu110(), m180 = Menu180(), none;
  switch (id) {
    case 109: return m109;
    case 110: return m110;
    case 180: return m180;
    default: return none;
  }
}

// An id can stand here more than once: kUndo has "Strg+Z" and "Alt+Rücktaste", so a search for a
// command's shortcut must expect several hits. kImportHeaders and kEscape are in none of the menus
// above; their keys are listed only here.
const std::vector<AcceleratorEntry>& GetAccelerators() {
  static const std::vector<AcceleratorEntry> table = {
      {cmd::kNew, "Strg+N"},          {cmd::kOpen, "Strg+O"},  {cmd::kSave, "Strg+S"},
      {cmd::kPrint, "Strg+P"},        {cmd::kImportHeaders, "Alt+P"},
      {cmd::kUndo, "Strg+Z"},         {cmd::kUndo, "Alt+Rücktaste"},
      {cmd::kRedo, "Strg+Y"},         {cmd::kDelete, "Del"},   {cmd::kEdit, "Enter"},
      {cmd::kEscape, "Esc"},          {cmd::kNextPane, "F6"},  {cmd::kPrevPane, "Umschalt+F6"},
  };
  return table;
}

// Splits the text at each "+", translates the parts that are in the word list and joins them
// again: "Umschalt+F6" gives "Shift" and "F6", hence "Shift+F6". Parts that are not in the list,
// such as letters, "Alt" or "Esc", pass unchanged, and an empty text stays empty.
std::string PortableKeys(const std::string& germanKeys) {
  // Whole parts are compared, byte for byte. A translated word must not stand as a German word
  // further down the list, because the loop below goes on after a hit and would translate it
  // again.
  static const std::pair<const char*, const char*> words[] = {
      {"Strg", "Ctrl"}, {"Umschalt", "Shift"}, {"Rücktaste", "Backspace"}, {"Entf", "Del"}, {"Enter", "Return"}};
  std::string out;
  std::size_t start = 0;
  // start is at most the length, as it is one past a "+" that was found, so the loop always ends
  // at the break after the last part.
  while (start <= germanKeys.size()) {
    // In "Strg++" the first search stops at 4 and yields "Strg". The second starts at 5 and finds
    // the "+" there, which is also the last character, so it is taken as the key and the result is
    // "Ctrl++". Without that case the key would be lost as an empty part.
    std::size_t plus = germanKeys.find('+', start);
    if (plus == start && plus + 1 == germanKeys.size()) plus = std::string::npos;  // a key "+" of its own
    std::string part = germanKeys.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    for (const auto& [de, portable] : words)
      if (part == de) part = portable;
    out += part;
    if (plus == std::string::npos) break;
    out += '+';
    start = plus + 1;
  }
  return out;
}

// No command has the id 0, which leaves it free for the separator. A loop over the list must test
// for 0 before it asks for a picture, since CommandIcon(0) would return the general fallback icon.
// kZoomBoxButton is an id of its own, not that of the menu command kZoomBox.
const std::vector<int>& GetMainToolBarButtons() {
  static const std::vector<int> buttons = {
      cmd::kNew,        cmd::kOpen,         cmd::kSave,      cmd::kPrint,    cmd::kPrintPreview, 0,
      cmd::kUndo,       cmd::kRedo,         0,               cmd::kWorkspace, cmd::kPalette,     cmd::kAddDiagram,
      cmd::kSettings,   cmd::kTransfer,     0,               cmd::kPageRaster, 0,                cmd::kZoomOut,
      cmd::kZoomBoxButton, cmd::kZoomIn,    0,               cmd::kTileHorz, cmd::kTileVert,    cmd::kCascade,
      0,                cmd::kHelpIndex,    cmd::kContextHelp, cmd::kAbout};
  return buttons;
}

namespace {
// The kind is a search key and not the position in the table: there is no kind 5, so kind 6 stands
// at index 5.
struct PaletteSet {
  int kind, resource;
  std::vector<int> buttons;
};
// The set for kind 0 must stay first, because FindPalette falls back to the front. Kinds 1 and 2
// have the same buttons except for one, 32832 (kTransfer) against 32830 (kGenerateCode). Kind 6
// has those of kind 3 and adds 33016, 33017 and 33018. Every set but the first contains 32783,
// which is kDelete.
const std::vector<PaletteSet>& Palettes() {
  static const std::vector<PaletteSet> sets = {
      {0, 188, {cmd::kPaletteNone}},
      {1, 198, {33000, 32774, 32776, 32864, 32787, 32788, 32837, 32840, 32843, 32799, 32794, 32783, 32832, 32842}},
      {2, 199, {33000, 32774, 32776, 32864, 32787, 32788, 32837, 32840, 32843, 32799, 32794, 32783, 32830, 32842}},
      {3, 146, {33010, 33011, 33012, 33013, 33014, 32871, 33015, 32783}},
      {4, 136, {33004, 33005, 33006, 33007, 33008, 33009, 32831, 32871, 32783}},
      {6, 201, {33010, 33011, 33012, 33013, 33014, 33016, 0, 33017, 33018, 32871, 33015, 32783}},
      {7, 183, {33001, 33002, 0, 32861, 32871, 32783}},
      {8, 203, {33003, 32863, 32871, 32783}},
  };
  return sets;
}
// Kind 5, a negative kind or one above 8 matches no set and gets the first, with resource 188 and
// the single button kPaletteNone. The reference points into the static table and so outlives the
// call.
const PaletteSet& FindPalette(int kind) {
  for (const auto& s : Palettes())
    if (s.kind == kind) return s;
  return Palettes().front();
}
}  // namespace

// Both getters go through FindPalette, so the buttons and the resource number of one kind always
// come from the same set, also in the fallback.
const std::vector<int>& GetPaletteButtons(int paletteKind) { return FindPalette(paletteKind).buttons; }
int GetPaletteResource(int paletteKind) { return FindPalette(paletteKind).resource; }
