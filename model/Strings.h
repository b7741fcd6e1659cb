#pragma once
// The string table: the program's own texts by resource number.  Command
// prompts are "status-bar text\ntooltip".
#include <string>

// The text of a string resource, empty when there is none.
std::string LoadString(int id);
// Adds or replaces entries (each part of the program registers its own).
void RegisterString(int id, const std::string& text);
// Replaces %1, %2, ... by the arguments, as the platform's message formatter does.
std::string FormatMessage(const std::string& pattern, const std::string& a1 = {}, const std::string& a2 = {},
                          const std::string& a3 = {});
