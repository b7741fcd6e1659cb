// Model names as Java identifiers, and model texts inside string literals
// and comments.
#include <gtest/gtest.h>

#include "codegen/java/JavaComment.h"
#include "javaapp/JavaIdentifier.h"

namespace {

using namespace javaapp;

// Feeds tables of names and texts to four functions and compares the results. MakeJavaIdentifier
// changes a name towards one Java accepts, IsJavaIdentifier only judges one, and JavaStringText
// and JavaCommentText escape a text so that it stays inside its literal or comment.
TEST(MakeJavaIdentifier, BlanksUnderscoresUmlautsAndWhatJavaCannotHold) {
  // Underscores of the name are removed, but one is put in front of a leading digit or a reserved
  // word: "2. Konto" becomes 2Konto and then _2Konto. A name of nothing but blanks and underscores
  // ends up empty.
  const std::pair<const char*, const char*> cases[] = {
      {"Größe der Kunden_Liste", "GroessederKundenListe"},
      {"Haus_Typ A", "HausTypA"},
      {"Übergröße", "Uebergroesse"},
      {"ÄÖÜäöüß", "AeOeUeaeoeuess"},
      {"", ""},
      {"Allgemeines OOD Klassendiagramm", "AllgemeinesOODKlassendiagramm"},
      {"kleinSchreibung", "kleinSchreibung"},  // no change of case
      {"Konto-Alt (2)", "KontoAlt2"},
      {"Preis in €", "Preisin"},
      {"Café", "Café"},  // letters beyond ASCII stay
      {"a$b", "a$b"},
      {"2. Konto", "_2Konto"},
      {"class", "_class"},
      {"var", "_var"},
      {"_ _", ""},
      {"\"Bank\\\"", "Bank"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(MakeJavaIdentifier(name), expected) << name;
}

TEST(IsJavaIdentifier, WhatJavaAccepts) {
  struct Case {
    const char* name;
    bool member, type;
  };
  const Case cases[] = {
      {"Konto", true, true}, {"the_Konto", true, true}, {"_x", true, true}, {"Straße", true, true},
      {"$", true, true},     {"", false, false},        {"2x", false, false}, {"Konto-A", false, false},
      {"a b", false, false}, {"int", false, false},     {"null", false, false}, {"_", false, false},
      {"var", true, false},  {"record", true, false},   {"a€", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsJavaIdentifier(c.name), c.member) << c.name;
    // The second argument asks for a type name, where var and record are refused though a member
    // may bear them.
    EXPECT_EQ(IsJavaIdentifier(c.name, true), c.type) << c.name;
  }
}

TEST(JavaTexts, StringLiteralsAndCommentsCannotBeBrokenOutOf) {
  EXPECT_EQ(JavaStringText("Die \"Bank\""), "Die \\\"Bank\\\"");
  EXPECT_EQ(JavaStringText("C:\\temp\\neu"), "C:\\\\temp\\\\neu");
  EXPECT_EQ(JavaStringText("zwei\r\nZeilen"), "zwei\\r\\nZeilen");
  // Java reads Unicode escapes even in comments, but only when the run of backslashes before the u
  // is odd: one becomes two, three become four, and two stay.
  const std::pair<const char*, const char*> comments[] = {
      {"Ende */ hier", "Ende * / hier"},
      {"**/", "** /"},
      {"Pfad \\u0041", "Pfad \\\\u0041"},      // no Unicode escape
      {"\\\\u0041", "\\\\u0041"},              // an even run is none already
      {"\\\\\\u", "\\\\\\\\u"},                // an odd run gets one more
      {"C:\\temp", "C:\\temp"},                // other backslashes stay
      {"ohne", "ohne"},
  };
  for (const auto& [text, expected] : comments) EXPECT_EQ(javagen::JavaCommentText(text), expected) << text;
}

}  // namespace
