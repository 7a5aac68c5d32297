// Named sounds, counters in the stored keys, and a number put into a text.
#pragma once

#include <string>
#include <string_view>

namespace game {

void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
void PlaySparkle();  // One of four, at random.

void IncrementItem(std::string_view key);
void DecrementItem(std::string_view key);
int GetValueForKey(std::string_view key);

// `pattern` is a printf format that takes one int.
std::string getFormatedString(const char* pattern, int number);

}  // namespace game
