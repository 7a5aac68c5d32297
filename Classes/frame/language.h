// The current language and the text dictionary. Only the English column is ever shown.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The index of the device's language, or English if it is not in the table.
int getCurrentLanguageID();
// Sets `LanguageID` to the stored choice if there is one, and otherwise to the device's language.
void settleLanguage();
// The English text for `key`; empty if the dictionary has none.
const std::string& OrvMultiLanguageString(std::string_view key);

}  // namespace game
