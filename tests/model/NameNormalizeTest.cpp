#include <gtest/gtest.h>

#include "model/NameNormalize.h"

namespace {
struct NameCase {
  const char* name;
  const char* expected;
};

class NormalizeDesignNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NormalizeDesignNameTest, GivesTheIdentifierForm) {
  EXPECT_EQ(NormalizeDesignName(GetParam().name), GetParam().expected) << "name: \"" << GetParam().name << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Names, NormalizeDesignNameTest,
    ::testing::Values(NameCase{"kunden nummer_alt", "kundenNummerAlt"},  //
                      NameCase{"Größe", "Groesse"},                      //
                      NameCase{"ÄÖÜäöüß", "AeOeUeaeoeuess"},             //
                      NameCase{"Kunde", "Kunde"},                        // nothing to do
                      NameCase{"kunde", "kunde"},                        // the first letter stays as typed
                      NameCase{"Kunden Nr", "KundenNr"},                 //
                      NameCase{"über maß", "ueberMass"},                 // spelt out before capitalising
                      NameCase{"a ärger", "aAerger"},                    //
                      NameCase{"name ", "name"},                         // trailing separators vanish
                      NameCase{"name_ _", "name"},                       //
                      NameCase{" name", "Name"},                         // a leading one capitalises
                      NameCase{"_name", "Name"},                         //
                      NameCase{"a  b", "aB"},                            // several in a row
                      NameCase{"a _ _b", "aB"},                          //
                      NameCase{"a__b c", "aBC"},                         //
                      NameCase{"a é", "aÉ"},                             // Latin-1 letters have capitals
                      NameCase{"a 1", "a1"},                             // digits have none
                      NameCase{" _ _ ", ""},                             // separators only
                      NameCase{"", ""}));

TEST(CapitalizeAfterSeparatorsTest, ReplacesEveryOccurrenceInPlace) {
  std::string s = "a-b-c";
  CapitalizeAfterSeparators(s, "-", "+-+");  // the replacement holds what it replaces
  EXPECT_EQ(s, "a+-+b+-+c");

  s = "x y_z";
  CapitalizeAfterSeparators(s, "_", "");  // only the separator asked for
  EXPECT_EQ(s, "x yZ");

  s = "oe ö";
  CapitalizeAfterSeparators(s, "ö", "oe");  // letters are not separators: nothing is capitalised
  EXPECT_EQ(s, "oe oe");
}
}  // namespace
