#pragma once
// Turning model names into identifiers for the design model: umlauts and
// "ß" are spelt out, blanks and underscores are removed and the letter after
// each is capitalised ("kunden nummer_alt" becomes "kundenNummerAlt").
#include <string>

// The identifier form of a model name.
std::string NormalizeDesignName(const std::string& name);

// Replaces every occurrence of `from` in `text` by `to`, in place.  When
// `from` is " " or "_", the character that followed each removed occurrence
// is made upper case; of several in a row only the one after the last is.
void CapitalizeAfterSeparators(std::string& text, const std::string& from, const std::string& to);
