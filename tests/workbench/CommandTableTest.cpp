// Menus, accelerators, toolbar and palettes as the program offers them.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <map>
#include <set>

#include "res/CommandTable.h"

namespace {

// "Popup/Entry=id" lines of a menu resource, separators left out.
std::vector<std::string> Flatten(const std::vector<MenuEntry>& entries, const std::string& path = "") {
  // Only leaves give lines: a popup adds its text and a slash to the path and passes it down, so
  // "&Neu\tStrg+N" with id 57600 under "&Datei" comes out as "&Datei/&Neu\tStrg+N=57600". A popup
  // without children leaves no trace, and an entry of a kind not named in the branches is dropped.
  std::vector<std::string> out;
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Popup) {
      auto sub = Flatten(e.children, path + e.text + "/");
      out.insert(out.end(), sub.begin(), sub.end());
    } else if (e.kind == MenuEntry::Command) {
      out.push_back(path + e.text + "=" + std::to_string(e.id));
    } else if (e.kind == MenuEntry::RecentFiles) {
      // The entry's own text is left out; the list of recent files is checked by its place and id
      // alone.
      out.push_back(path + "<recent>=" + std::to_string(e.id));
    }
  }
  return out;
}

// Both window menus end with these four lines, and the order counts because whole vectors are
// compared.
const std::vector<std::string> kHelp = {
    "&?/Kavor-Hilfe=57666", "&?/&Hilfethemen=57667", "&?/Hilfe verwenden=57668", "&?/Inf&o über Kavor...=57664"};

// The list is taken by value, so the help lines are appended to a private copy.
std::vector<std::string> WithHelp(std::vector<std::string> v) {
  v.insert(v.end(), kHelp.begin(), kHelp.end());
  return v;
}

// Vector equality makes order, mnemonic ampersands, shortcut texts and ids all part of the check.
TEST(Menus, NoProjectMenu) {
  EXPECT_EQ(Flatten(GetMenuResource(109)),
            WithHelp({"&Datei/&Neu\tStrg+N=57600", "&Datei/Ö&ffnen...\tStrg+O=57601", "&Datei/&Schließen=32786",
                      "&Datei/S&peichern\tStrg+S=57603", "&Datei/Speichern &unter...=57604",
                      "&Datei/Drucker&einrichtung...=57606", "&Datei/<recent>=57616", "&Datei/&Beenden=57665",
                      "&Ansicht/&Symbolleiste=59392", "&Ansicht/S&tatusleiste=59393",
                      "&Ansicht/&Arbeitsbereich=32770", "&Ansicht/&Werkzeuge=32796",
                      "&Projekt/Diagramm &hinzufügen=32782", "&Projekt/&Eigenschaften=32805",
                      "&Projekt/&Einstellungen=32800", "&Projekt/&Typenliste=32846"}));
}

// Each entry of menu 109 appears here again with the same text and id, so a change to a shared
// entry has to be made in both lists.
TEST(Menus, DiagramWindowMenu) {
  EXPECT_EQ(Flatten(GetMenuResource(110)),
            WithHelp({"&Datei/&Neu\tStrg+N=57600", "&Datei/Ö&ffnen...\tStrg+O=57601", "&Datei/&Schließen=32786",
                      "&Datei/S&peichern\tStrg+S=57603", "&Datei/Speichern &unter...=57604",
                      "&Datei/Teilmodell e&xportieren...=32857", "&Datei/Teilmodell i&mportieren...=32854",
                      "&Datei/&Drucken...\tStrg+P=57607", "&Datei/Sei&tenansicht=57609",
                      "&Datei/Seite einrichten=32851", "&Datei/Drucker&einrichtung...=57606",
                      "&Datei/<recent>=57616", "&Datei/&Beenden=57665",
                      "&Bearbeiten/&Rückgängig\tStrg+Z=57643", "&Bearbeiten/&Wiederherstellen\tStrg+Y=57644",
                      "&Bearbeiten/E&ntfernen\tDel=32783", "&Bearbeiten/Editieren\tEnter=32835",
                      "&Generieren/&Entwurfsüberführung...=32832", "&Generieren/&Quellcode (C++/Java)...=32830",
                      "&Ansicht/&Symbolleiste=59392", "&Ansicht/S&tatusleiste=59393",
                      "&Ansicht/&Arbeitsbereich=32770", "&Ansicht/&Werkzeuge=32796",
                      "&Ansicht/&Diagramminfo=32856", "&Projekt/Diagramm &hinzufügen=32782",
                      "&Projekt/&Eigenschaften=32805", "&Projekt/&Einstellungen=32800",
                      "&Projekt/&Typenliste=32846", "&Projekt/&Klasseninformation drucken=32865",
                      "&Fenster/Über&lappend=57650", "&Fenster/&Nebeneinander=57652",
                      "&Fenster/Ü&bereinander=57651", "&Fenster/&Symbole anordnen=57649"}));
}

// No help lines here, hence no WithHelp. "Neues" is a popup inside a popup, which is why its
// entries carry two path parts before their own text.
TEST(Menus, WorkspaceContextMenu) {
  EXPECT_EQ(Flatten(GetMenuResource(180)),
            (std::vector<std::string>{
                "Projekt/Neues Diagramm=32782", "Projekt/Eigenschaften=32805",
                "&Diagramm/Neues/Klassendiagramm=32820", "&Diagramm/Neues/Geschäftsprozeßdiagramm=32824",
                "&Diagramm/Neues/Objektdiagramm=32825", "&Diagramm/Neues/Sequenzdiagramm=32821",
                "&Diagramm/Neues/Zustandsdiagramm=32823", "&Diagramm/Anzeigen=32826", "&Diagramm/Löschen=32827",
                "&Diagramm/Umbenennen=32828", "&Diagramm/Eigenschaften=32829"}));
  // An id without a menu yields an empty list.
  EXPECT_TRUE(GetMenuResource(111).empty());
}

TEST(Accelerators, TableAndKeys) {
  // A multimap, because 57643 has two keys. Equal ids keep their insertion order and the
  // comparison goes element by element, so the table must name Ctrl+Z before Alt+Backspace.
  std::multimap<int, std::string> got;
  for (const auto& a : GetAccelerators()) got.emplace(a.id, PortableKeys(a.keys));
  const std::multimap<int, std::string> expected = {
      {57600, "Ctrl+N"}, {57601, "Ctrl+O"},         {57603, "Ctrl+S"}, {57607, "Ctrl+P"},
      {32866, "Alt+P"},  {57643, "Ctrl+Z"},         {57643, "Alt+Backspace"}, {57644, "Ctrl+Y"},
      {32783, "Del"},    {32835, "Return"},         {32845, "Esc"},    {57680, "F6"},
      {57681, "Shift+F6"}};
  EXPECT_EQ(got, expected);
  for (const auto& [id, keys] : got)
    EXPECT_FALSE(QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText).isEmpty())
        << keys;
}

// Every shortcut a menu shows after its tab is a key of the accelerator table.
TEST(Accelerators, MenuShortcutTextsHaveKeys) {
  // The keys go in as the table spells them, without PortableKeys, because the menu texts say
  // "Strg+N" and not "Ctrl+N".
  std::set<std::pair<int, std::string>> accel;
  for (const auto& a : GetAccelerators()) accel.insert({a.id, a.keys});
  // A std::function rather than auto, since the lambda has to call itself through the captured
  // name.
  std::function<void(const std::vector<MenuEntry>&)> check = [&](const auto& entries) {
    for (const MenuEntry& e : entries) {
      // Descend before looking for the tab: a popup's text normally has none, and the continue
      // below would then skip its children.
      check(e.children);
      const auto tab = e.text.find('\t');
      if (tab == std::string::npos) continue;
      // Id and key must match as a pair: "&Neu\tStrg+N" looks up {57600, "Strg+N"}. The check runs
      // one way only, so a key that no menu text mentions, such as F6, passes.
      EXPECT_TRUE(accel.count({e.id, e.text.substr(tab + 1)})) << e.text;
    }
  };
  check(GetMenuResource(110));
  check(GetMenuResource(109));
}

TEST(Prompts, SplitIntoStatusTextAndTooltip) {
  EXPECT_EQ(CommandStatusText(57600), "Erstellt ein neues Projekt.");
  EXPECT_EQ(CommandToolTip(57600), "Neu");
  // The leading space belongs to the expected text; the tooltip is returned untrimmed.
  EXPECT_EQ(CommandToolTip(32830), " Quellcode erstellen");
  EXPECT_EQ(CommandStatusText(32865), "Test");
  // A prompt may have a status text and no tooltip; the tooltip is then empty and does not fall
  // back to the status text.
  EXPECT_EQ(CommandToolTip(32865), "");
  // An unknown id gives an empty prompt.
  EXPECT_EQ(CommandPrompt(12345), "");
  // Commands reached by no menu, button or key still have their prompts.
  for (int id : {32849, 32834, 32855}) EXPECT_FALSE(CommandStatusText(id).empty()) << id;
}

TEST(ToolBars, MainToolBarOrder) {
  // The zeros are compared like the ids, so their positions are fixed too.
  EXPECT_EQ(GetMainToolBarButtons(),
            (std::vector<int>{57600, 57601, 57603, 57607, 57609, 0, 57643, 57644, 0, 32770, 32796, 32782, 32800,
                              32832, 0, 32803, 0, 32806, 32853, 32816, 0, 57651, 57652, 57650, 0, 57666, 57669,
                              57664}));
}

TEST(ToolBars, PaletteSetsPerKind) {
  const std::vector<int> analysisClasses = {33000, 32774, 32776, 32864, 32787, 32788, 32837,
                                            32840, 32843, 32799, 32794, 32783, 32832, 32842};
  std::vector<int> designClasses = analysisClasses;
  // Index 12 holds 32832 ("Entwurfsüberführung" in the menu) for analysis; design has 32830
  // ("Quellcode") in the same place. Inserting a button before it in the analysis list shifts this
  // index.
  designClasses[12] = 32830;
  struct Case {
    int kind, resource;
    std::vector<int> buttons;
  };
  // The last three rows pin the fallback: kinds 0, 5 and -3 have no palette of their own and get
  // resource 188 with its single button.
  const Case cases[] = {
      {1, 198, analysisClasses},
      {2, 199, designClasses},
      {3, 146, {33010, 33011, 33012, 33013, 33014, 32871, 33015, 32783}},
      {4, 136, {33004, 33005, 33006, 33007, 33008, 33009, 32831, 32871, 32783}},
      {6, 201, {33010, 33011, 33012, 33013, 33014, 33016, 0, 33017, 33018, 32871, 33015, 32783}},
      {7, 183, {33001, 33002, 0, 32861, 32871, 32783}},
      {8, 203, {33003, 32863, 32871, 32783}},
      {0, 188, {32815}},
      {5, 188, {32815}},
      {-3, 188, {32815}},
  };
  for (const Case& c : cases) {
    // The kind is streamed into the message because a failing row does not stop the loop.
    EXPECT_EQ(GetPaletteButtons(c.kind), c.buttons) << c.kind;
    EXPECT_EQ(GetPaletteResource(c.kind), c.resource) << c.kind;
  }
}

}  // namespace
