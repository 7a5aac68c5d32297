/*
 * Settles which language number is in force and looks up display texts. A language's number is its
 * position in the table, so entries must keep their places: "en" sits at 13, which is `kEnglish`.
 */
#include "Classes/frame/language.h"

#include <algorithm>
#include <array>

#include "Classes/frame/globals.h"
#include "Classes/frame/stored_key_names.h"
#include "engine/engine.h"

namespace game {

using namespace engine;

namespace {

// The three codes with a leading blank match no device, which therefore gets English.
constexpr std::array<std::string_view, 55> LanguageCodeTable{
    "ad", "af", "ar", "be",  "bg", "bn", "bs", "ca",  "cs",  "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa",  "fi", "fr", "he", "hi",  " hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", " lv", "mk", "mr", "nl", "no",  "pa",  "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr",  "sv", "ta", "te", " th", "tr",  "uk", "ur", "vi", "zh"};

}  // namespace

int getCurrentLanguageID() {
  const auto* found =
      std::find(LanguageCodeTable.begin(), LanguageCodeTable.end(), device().languageCode());
  // The distance from the start of the table is the number: "fr" gives 19, and a code not listed
  // gives 13.
  return found == LanguageCodeTable.end() ? kEnglish
                                          : static_cast<int>(found - LanguageCodeTable.begin());
}

void settleLanguage() {
  // A stored local choice wins over the device's language.
  LanguageID = storedKeys().getBool(keys::kIsLocalLanguage) ? storedKeys().getInt(keys::kLanguage)
                                                            : getCurrentLanguageID();
}

const std::string& OrvMultiLanguageString(std::string_view key) {
  // Every lookup refreshes `LanguageID`, but the text is taken from entry 13 whatever the result.
  settleLanguage();
  return towerPositions[key].at(kEnglish).text();
}

}  // namespace game
