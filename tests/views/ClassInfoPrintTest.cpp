// The class-information printout through its command: the chosen classes,
// one per page, their members with details, long classes going on over
// further pages, long texts wrapped, and no page without content.
#include <gtest/gtest.h>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "support/FakeViewWindow.h"
#include "views/PrintSupport.h"
#include "views/ViewClasses.h"

namespace {

// RecordingDC: every character of the 240-twips fonts is 120 twips wide.
constexpr int kChar = 120;
// A and B below repeat the size of the page that RecordingPrintService prints on, 11000 by -15000.
// y falls going down the page, so a place above the bottom edge is B plus a distance: the footer
// text at B + 250 is -14750.
constexpr int B = -15000;  // the page's bottom edge
constexpr int R = 11000;   // its right edge

// Opens an empty diagram in the view; the tests add their classes afterwards. The printout
// therefore has to read the diagram as it stands when the command runs, not as it stood when it
// was opened.
struct ClassInfoFixture : ::testing::Test {
  ClassInfoFixture() {
    diagram.SetName("Lager");
    view.SetProject(&project);
    OpenInWindow(view, window, &diagram);
  }

  // Appends the class to the diagram's list, so the order of the calls gives the positions that
  // PrintClasses takes. The rectangle is the same for every class, and no expected position on the
  // page depends on it.
  CClass* AddClass(const std::string& name) {
    auto* c = new CClass;
    c->SetName(name);
    c->SetRect(1000, -1000, 2500, -2000);
    diagram.GetClasses().push_back(c);
    return c;
  }
  // The type defaults to Real, which is why attributes added by name alone are looked up as "saldo
  // : Real" or "a16 : Real".
  static CAttribut* AddAttribute(CClass* c, const std::string& name, const std::string& type = "Real") {
    auto* a = new CAttribut;
    a->SetName(name);
    a->SetType(type);
    c->AddAttribute(a);
    return a;
  }
  static COperation* AddOperation(CClass* c, const std::string& name, const std::string& type = "") {
    auto* o = new COperation;
    o->SetName(name);
    o->SetType(type);
    c->AddOperation(o);
    return o;
  }
  // "Klasseninformation drucken" with the classes at these positions chosen.
  std::vector<PrintedPage> PrintClasses(std::vector<int> chosen) {
    // The answer is queued before the command runs, because the dialog opens inside Execute. The
    // cast is to a reference, so a dialog of another kind throws instead of being answered
    // wrongly.
    dialogs.Then([chosen](DialogRequest& r) {
      auto& q = dynamic_cast<PrintClassInfoRequest&>(r);
      q.selection = chosen;
      q.count = int(chosen.size());
      return kIdOk;
    });
    const CommandRoute route = view.GetCommandRoute();
    EXPECT_TRUE(route.Query(classcmd::PrintClassInfo).enabled);
    EXPECT_TRUE(route.Execute(classcmd::PrintClassInfo));
    // The pages are those of the latest run, since the service puts in a new printer for each one.
    // The list is empty when no command has reached the service since `commands` was last cleared.
    return service.commands.empty() ? std::vector<PrintedPage>{} : service.printer.Pages();
  }
  // Gives the whole argument list of the first drawing of exactly this text. A missing text gives
  // an empty list, so a comparison with a position fails without touching a null pointer.
  static std::vector<int> At(const PrintedPage& page, const std::string& text) {
    const RecordingDC::Op* op = FindText(page, text);
    return op ? op->args : std::vector<int>{};
  }
  static int Count(const PrintedPage& page, const std::string& text) {
    const auto texts = TextsOf(page);
    return int(std::count(texts.begin(), texts.end(), text));
  }

  FixedClock clock{LocalTime{2024, 3, 5, 14, 30, 0}};
  PrintingProject project;
  RecordingPrintService service;
  ScriptedDialogs dialogs;
  FakeViewWindow window{Size(800, 600)};
  CDiagramClasses diagram;
  // Declared last, so it is destroyed before the diagram, the window and the project it was given.
  CViewClasses view;
};

using ClassInfoPrint = ClassInfoFixture;

TEST_F(ClassInfoPrint, OneClassPerPageWithHeaderAndFooter) {
  AddAttribute(AddClass("Konto"), "saldo");
  AddOperation(AddClass("Kunde"), "anlegen");
  AddClass("Bank")->SetDescription("Die Hausbank");
  const auto pages = PrintClasses({0, 2});
  ASSERT_EQ(pages.size(), 2u);
  // Straight to the printer, no print dialog.
  ASSERT_EQ(service.prepared.size(), 1u);
  EXPECT_TRUE(service.prepared[0].direct);
  // That is 3340, counted from the page's left edge and not from the 250 where the label starts.
  // "Projekt : " is shorter, but its value begins at the same x, so the two header values line up.
  const int x = 27 * kChar + 100;  // after "Klasseninformationen aus : " in bold
  for (int p = 0; p < 2; ++p) {
    const PrintedPage& page = pages[std::size_t(p)];
    EXPECT_EQ(At(page, "Klasseninformationen aus : "), (std::vector<int>{250, 0}));
    EXPECT_EQ(At(page, "Lager"), (std::vector<int>{x, 0}));
    EXPECT_EQ(At(page, "Projekt : "), (std::vector<int>{250, -280}));
    EXPECT_EQ(At(page, "Lager.txp"), (std::vector<int>{x, -280}));
    // Right-aligned to the page edge: 14 characters take 1680 twips, so the date starts at 9320.
    // The page number below has 7 characters and keeps 250 from the edge, which puts it at 9910.
    EXPECT_EQ(At(page, "05 / 03 / 2024"), (std::vector<int>{R - 14 * kChar, 0}));
    EXPECT_EQ(At(page, "Kavor"), (std::vector<int>{250, B + 250}));
    const std::string number = "Seite " + std::to_string(p + 1);
    EXPECT_EQ(At(page, number), (std::vector<int>{R - 7 * kChar - 250, B + 250}));
    std::vector<std::vector<int>> lines;
    for (const auto& op : page)
      if (op.name == "LineTo") lines.push_back(op.args);
    // Exactly two lines per page, one below the header and one above the footer, each given as
    // start and end point.
    EXPECT_EQ(lines, (std::vector<std::vector<int>>{{0, -580, R, -580}, {0, B + 300, R, B + 300}}));
  }
  EXPECT_EQ(At(pages[0], "Konto"), (std::vector<int>{400, -750}));
  EXPECT_EQ(FindText(pages[0], "Konto")->font.weight, 700);
  // The name stands at -750 and the line after it at -1030. The first member comes 560 below that,
  // at -1590, although Konto has no description to fill the line.
  EXPECT_EQ(At(pages[0], "saldo : Real"), (std::vector<int>{1000, -1030 - 560}));
  EXPECT_EQ(At(pages[1], "Bank"), (std::vector<int>{400, -750}));
  EXPECT_EQ(At(pages[1], "Die Hausbank"), (std::vector<int>{1000, -1030}));
  EXPECT_FALSE(FindText(pages[0], "Kunde") || FindText(pages[1], "Kunde"));
  // The run is over: the mode is gone and the project counted one job.
  EXPECT_FALSE(view.IsClassInfoMode());
  // Starting a run counts `runs` up and ending it counts down, so 0 shows that the two were
  // balanced. `begun` only goes up, and is 1 here although two pages were printed.
  EXPECT_EQ(project.runs, 0);
  EXPECT_EQ(project.begun, 1);
  // Cancelling the dialog prints nothing.
  dialogs.ThenCancel();
  view.GetCommandRoute().Execute(classcmd::PrintClassInfo);
  EXPECT_EQ(service.commands.size(), 1u);
}

TEST_F(ClassInfoPrint, MemberLinesAndTheirDetails) {
  CClass* c = AddClass("Paket");
  CAttribut* gewicht = AddAttribute(c, "gewicht");
  gewicht->SetInitialValue("0");
  gewicht->SetReadOnly(1);
  gewicht->SetKey(1);
  gewicht->SetUnit("kg");
  CAttribut* ziel = AddAttribute(c, "ziel", "String");
  ziel->SetMandatory(1);
  ziel->SetRestriction("nicht leer");
  ziel->SetDescription("Ort\r\nund Land");
  COperation* senden = AddOperation(c, "senden", "Bool");
  for (auto [name, type] : {std::pair{"an", "String"}, {"bis", "Datum"}}) {
    auto* p = new CParameter;
    p->SetName(name);
    p->SetType(type);
    senden->AddParameter(p);
  }
  senden->SetDescription("Schickt\ndas Paket ab");
  AddOperation(c, "wiegen");
  const auto pages = PrintClasses({0});
  ASSERT_EQ(pages.size(), 1u);
  const PrintedPage& page = pages[0];
  // y follows the expected layout down the page. Details stand 280 below their member and the next
  // member 560 below the details, 840 in all: gewicht at -1590, ziel at -2430, senden at -3270,
  // wiegen at -4110.
  int y = -1030 - 560;
  EXPECT_EQ(At(page, "A"), (std::vector<int>{400, y}));
  EXPECT_EQ(At(page, "gewicht : Real = 0"), (std::vector<int>{1000, y}));
  y -= 280;
  // The details are drawn as separate texts because the flags are in italics: the brace at 1250,
  // the flags one character further at 1370, and the rest after their 13 characters at 2930.
  EXPECT_EQ(At(page, "{"), (std::vector<int>{1250, y}));
  EXPECT_EQ(At(page, "readonly, key"), (std::vector<int>{1250 + kChar, y}));
  EXPECT_EQ(FindText(page, "readonly, key")->font.italic, 1);
  EXPECT_EQ(At(page, ", Einheit : kg}"), (std::vector<int>{1250 + kChar + 13 * kChar, y}));
  y -= 560;
  EXPECT_EQ(At(page, "ziel : String"), (std::vector<int>{1000, y}));
  y -= 280;
  EXPECT_EQ(At(page, "must"), (std::vector<int>{1250 + kChar, y}));
  // The carriage return and the line feed each become a blank, hence the two blanks after "Ort".
  // The single line feed in the description of senden leaves one.
  EXPECT_EQ(At(page, ", Restriktion : nicht leer, Beschreibung : Ort  und Land}"),
            (std::vector<int>{1250 + kChar + 4 * kChar, y}));
  y -= 560;
  EXPECT_EQ(At(page, "O"), (std::vector<int>{400, y}));
  EXPECT_EQ(At(page, "senden(an : String,bis : Datum) : Bool"), (std::vector<int>{1000, y}));
  y -= 280;
  EXPECT_EQ(At(page, "Schickt das Paket ab"), (std::vector<int>{1250, y}));
  y -= 560;
  EXPECT_EQ(At(page, "wiegen()"), (std::vector<int>{1000, y}));
  // Both letters were found above, so a sum of 2 means one each: the second attribute and the
  // second operation have none.
  EXPECT_EQ(Count(page, "A") + Count(page, "O"), 2);
}

TEST_F(ClassInfoPrint, SelectionOrderAndStereotypeLines) {
  AddClass("Erste");
  CClass* zweite = AddClass("Zweite");
  AddClass("Dritte");
  CAttribut* line = AddAttribute(zweite, "Entity");
  line->SetStereotypeLine(1);
  AddAttribute(zweite, "nummer", "Int");
  // The pages follow the order of the selection, not that of the diagram: position 2 is printed
  // before position 1.
  const auto pages = PrintClasses({2, 1});
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(FindText(pages[0], "Dritte"));
  EXPECT_TRUE(FindText(pages[1], "Zweite"));
  // A stereotype line prints nothing; the letter belongs to the list's first member.
  EXPECT_FALSE(FindText(pages[1], "Entity : Real"));
  EXPECT_TRUE(FindText(pages[1], "nummer : Int"));
  // The first member carries the letter, and here that is the stereotype line, so nummer does not
  // take it over.
  EXPECT_FALSE(FindText(pages[1], "A"));
}

TEST_F(ClassInfoPrint, LongClassesGoOnWithoutTheirName) {
  // Each attribute takes 840 twips; after 15 of them the page is full.
  struct Case {
    int attributes, operations;
    int pages;
    const char* lastOnPage2;  // null: no second page
  } cases[] = {
      {15, 0, 1, nullptr},    // full with the last member: no page of header and footer alone
      {16, 0, 2, "a16 : Real"},
      {15, 1, 2, "op1()"},
      {14, 2, 2, "op2()"},    // the first operation still fits, the second goes on
  };
  for (const Case& k : cases) {
    // The list holds plain pointers, so the classes of the case before are deleted by hand before
    // the list is emptied.
    for (CClass* c : diagram.GetClasses()) delete c;
    diagram.GetClasses().clear();
    CClass* c = AddClass("Lang");
    // Starting at -1590 with 840 for each member, the fifteenth stands at -13350 and a sixteenth
    // would stand at -14190, too close to the footer line at -14700. Attributes and operations
    // count alike, as the case of 14 and 2 shows.
    for (int i = 1; i <= k.attributes; ++i) AddAttribute(c, "a" + std::to_string(i));
    for (int i = 1; i <= k.operations; ++i) AddOperation(c, "op" + std::to_string(i));
    // Without this, a command that printed nothing would hand back the pages of the case before.
    service.commands.clear();
    const auto pages = PrintClasses({0});
    const std::string label = std::to_string(k.attributes) + "+" + std::to_string(k.operations);
    ASSERT_EQ(int(pages.size()), k.pages) << label;
    EXPECT_EQ(Count(pages[0], "Lang"), 1) << label;
    EXPECT_EQ(Count(pages[0], "A"), 1) << label;
    if (k.pages < 2) continue;
    const PrintedPage& second = pages[1];
    EXPECT_FALSE(FindText(second, "Lang")) << label;
    EXPECT_FALSE(FindText(second, "A")) << label;
    const auto texts = TextsOf(second);
    EXPECT_NE(std::find(texts.begin(), texts.end(), k.lastOnPage2), texts.end()) << label;
    // Continuation pages start their members at -750.
    const RecordingDC::Op* first = nullptr;
    // Member names are the texts at x 1000, so the first one found is the first member on the
    // page.
    for (const auto& op : second)
      if (IsText(op) && op.args[0] == 1000) {
        first = &op;
        break;
      }
    ASSERT_TRUE(first) << label;
    // No class name is repeated here, so the members start at -1310, 280 higher than on a first
    // page.
    EXPECT_EQ(first->args[1], -750 - 560) << label;
  }
}

TEST_F(ClassInfoPrint, LongTextsWrapOverAsManyLinesAsTheyNeed) {
  CClass* c = AddClass("Vertrag");
  CAttribut* text = AddAttribute(c, "text", "String");
  std::string description;
  // The words come to 270 characters. With "Beschreibung : " and the closing brace that makes 286,
  // or 34320 twips, which needs four lines of about 9000.
  for (int i = 0; i < 40; ++i) description += "Wort" + std::to_string(i) + " ";
  text->SetDescription(description);
  AddAttribute(c, "danach");
  const auto pages = PrintClasses({0});
  ASSERT_EQ(pages.size(), 1u);
  const PrintedPage& page = pages[0];
  const std::string whole = "Beschreibung : " + description + "}";  // nothing came before it
  // The pieces of the details: the first after the brace, the rest below it.
  std::vector<const RecordingDC::Op*> pieces;
  for (const auto& op : page) {
    if (IsText(op) && op.text == "danach : Real") break;
    // With no flags to print, the details begin right after the brace, at 1370, and the further
    // lines keep that x.
    if (IsText(op) && op.args[0] == 1250 + kChar) pieces.push_back(&op);
  }
  ASSERT_GE(pieces.size(), 3u);
  std::string joined;
  // 9000 twips, which 75 characters fill exactly.
  const int limit = R - 2000;  // no flags
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    joined += pieces[i]->text;
    EXPECT_EQ(pieces[i]->args[1], -1030 - 840 - 280 * int(i));
    EXPECT_LE(int(pieces[i]->text.size()) * kChar, limit + kChar);
    // Every piece but the last has to reach the limit, and none may pass it by more than one
    // character. Text is thus cut by width alone, even within a word.
    if (i + 1 < pieces.size()) EXPECT_GE(int(pieces[i]->text.size()) * kChar, limit);
  }
  // Nothing may be lost or doubled at the cuts, blanks included.
  EXPECT_EQ(joined, whole);
  // The next member comes a line below the last piece.
  const int last = pieces.back()->args[1];
  // After wrapped details the next member follows at 280, not at the 560 that come after details
  // of a single line.
  EXPECT_EQ(At(page, "danach : Real"), (std::vector<int>{1000, last - 280}));
}

TEST_F(ClassInfoPrint, AMemberThatNoLongerFitsGoesToTheNextPage) {
  CClass* c = AddClass("Akte");
  for (int i = 1; i <= 12; ++i) AddAttribute(c, "a" + std::to_string(i));
  std::string description;
  // The details come to 1006 characters, about 14 lines. notiz would start at -11670 after twelve
  // attributes, where its name still fits but its details would run to -15590, past the footer. So
  // the member moves as a whole.
  for (int i = 0; i < 100; ++i) description += "Vermerk" + std::to_string(i) + " ";
  AddAttribute(c, "notiz", "String")->SetDescription(description);
  const auto pages = PrintClasses({0});
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(FindText(pages[0], "a12 : Real"));
  EXPECT_FALSE(FindText(pages[0], "notiz : String"));
  EXPECT_EQ(At(pages[1], "notiz : String"), (std::vector<int>{1000, -750 - 560}));
  // Nothing of the members below the footer line.
  for (const auto& op : pages[0])
    if (IsText(op) && op.args[1] < -580 && op.text != "Kavor" && op.text != "Seite 1")
      EXPECT_GT(op.args[1], B + 300) << op.text;
}

TEST(ClassInfoText, FitTextAndFlattenLineBreaks) {
  RecordingDC dc;
  LogFont f;
  // This height gives the 120 twips per character that the widths below count on.
  f.height = -240;
  dc.SelectFont(f);
  struct Case {
    std::string text;
    int width;
    // Part 1 is the piece that fits, part 2 all that is left, and any further part is empty. Even
    // a width of 0 takes one character, so cutting a text again and again comes to an end.
    std::string first, rest;
  } cases[] = {
      {"abcdef", 250, "abc", "def"},    // 360 is the first width of at least 250
      {"abcdef", 240, "ab", "cdef"},    // exactly the width
      {"abcdef", 0, "a", "bcdef"},
      {"äöüßxy", 250, "äöü", "ßxy"},    // whole characters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CViewClasses::FitText(c.text, 1, dc, c.width), c.first) << c.text << " " << c.width;
    EXPECT_EQ(CViewClasses::FitText(c.text, 2, dc, c.width), c.rest) << c.text << " " << c.width;
    EXPECT_EQ(CViewClasses::FitText(c.text, 3, dc, c.width), "");
  }
  EXPECT_EQ(CViewClasses::FlattenLineBreaks("a\r\nb\nc\rd"), "a  b c d");
  EXPECT_EQ(CViewClasses::FlattenLineBreaks(""), "");
}

}  // namespace
