// Generated text: model texts line by line with their indentation, texts
// inside comments, the bytes on disk and the paths of generated files.
#include <gtest/gtest.h>

#include "platform/core/TextWriter.h"
#include "support/Fakes.h"

namespace {

// Each line is written with its tabs and a line feed, even when the last one had none. A closing
// line feed adds no further empty line, empty lines are indented as well, and a negative tab count
// acts as zero.
TEST(TextWriter, TextLinesCutAtLineFeedsAndIndentEachLine) {
  struct Case {
    const char* text;
    int tabs;
    const char* expected;
  };
  const Case cases[] = {
      {"", 2, ""},
      {"eins", 0, "eins\n"},
      {"eins\r\nzwei", 1, "\teins\n\tzwei\n"},
      {"eins\r\n", 2, "\t\teins\n"},
      {"\r\n\r\nx", 1, "\t\n\t\n\tx\n"},
      {"\n", 0, "\n"},
      // Only a carriage return before a line feed is dropped.
      {"eins\nzwei", 0, "eins\nzwei\n"},
      {"a;\r\r\nb", 0, "a;\r\nb\n"},
      {"x", -1, "x\n"},
  };
  for (const Case& c : cases) {
    CTextWriter w;
    w.TextLines(c.text, c.tabs);
    EXPECT_EQ(w.Text(), c.expected) << "text: " << c.text;
  }
}

TEST(TextWriter, TextsInsideCommentsCannotEndThem) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"a */ b", "a * / b"}, {"*/", "* /"}, {"**/", "** /"}, {"*/*/", "* /* /"}, {"/* a *", "/* a *"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CommentSafe(c.text), c.expected) << c.text;
  CTextWriter w;
  // CommentLines combines both steps: it splits and indents like TextLines and breaks up the end
  // mark within each line.
  w.Write("/*\n").CommentLines("Ende */\r\nnoch", 1).Write("*/\n");
  EXPECT_EQ(w.Text(), "/*\n\tEnde * /\n\tnoch\n*/\n");
}

TEST(TextWriter, FilesAreWindows1252WithCrLf) {
  const auto bytes = EncodeTextFile("Größe\n\tx;\n");
  ASSERT_TRUE(bytes);
  // Each umlaut takes one byte, ö being F6, and each line feed becomes 0D 0A.
  EXPECT_EQ(Hex(*bytes), "47 72 F6 DF 65 0D 0A 09 78 3B 0D 0A");
  std::string bad;
  // A character outside the code page fails the whole encoding, and its UTF-8 bytes are handed
  // back for the message.
  EXPECT_FALSE(EncodeTextFile("Kreis \xE2\x97\x8B", &bad));
  EXPECT_EQ(bad, "\xE2\x97\x8B");
  EXPECT_TRUE(EncodeTextFile("")->empty());
}

TEST(TextWriter, PathsOfGeneratedFiles) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  };
  const Case joins[] = {{"/tmp/out", "A.h", "/tmp/out/A.h"}, {"/tmp/out/", "A.h", "/tmp/out/A.h"},
                        {"/", "A.h", "/A.h"}, {"", "A.h", "A.h"}};
  for (const Case& c : joins) EXPECT_EQ(JoinPath(c.folder, c.name), c.joined);
  struct Parent {
    const char* path;
    const char* folder;
  };
  // The root keeps its slash, and a bare name has an empty folder.
  const Parent parents[] = {{"/home/u/bank.txp", "/home/u"}, {"/bank.txp", "/"}, {"bank.txp", ""}, {"", ""},
                            {"/home/u/", "/home/u"}};
  for (const Parent& p : parents) EXPECT_EQ(ParentFolder(p.path), p.folder) << p.path;
}

}  // namespace
