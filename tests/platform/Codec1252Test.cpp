#include <gtest/gtest.h>

#include <string>

#include "platform/core/Codec1252.h"

namespace {

TEST(Codec1252, GermanTextBothWays) {
  const std::string utf8 = "Änderungen übernehmen? Größe ß €";
  const auto bytes = Utf8ToCp1252(utf8);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, "\xC4nderungen \xFC" "bernehmen? Gr\xF6\xDF" "e \xDF \x80");
  EXPECT_EQ(Cp1252ToUtf8(*bytes), utf8);
  EXPECT_EQ(Cp1252Length(utf8), long(bytes->size()));
}

TEST(Codec1252, EveryByteRoundTripsIncludingTheUndefinedOnes) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(char(b));
  const auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
  // The five bytes that 1252 leaves undefined stand for the C1 control of their value.
  for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    std::string expected;
    AppendUtf8(expected, b);
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, char(b))), expected) << int(b);
  }
}

TEST(Codec1252, CharactersWithoutA1252FormAreReported) {
  struct Case {
    const char* text;
    const char* bad;
  } cases[] = {
      {"Klasse \xE4\xB8\xAD", "\xE4\xB8\xAD"},  // CJK
      {"a\xC2\x80" "b", "\xC2\x80"},            // U+0080 is not the euro sign's byte
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // outside the BMP
      {"ok\xFFz", "\xFF"},                        // not UTF-8 at all
      {"cut \xC3", "\xC3"},                       // sequence cut at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string bad;
    EXPECT_FALSE(Utf8ToCp1252(c.text, &bad).has_value());
    EXPECT_EQ(bad, c.bad);
    EXPECT_FALSE(IsCp1252Representable(c.text));
    EXPECT_EQ(Cp1252Length(c.text), -1);
  }
  EXPECT_TRUE(IsCp1252Representable("\xE2\x80\x9E" "Anf\xC3\xBChrung\xE2\x80\x9C"));  // „Anführung“
}

}  // namespace
