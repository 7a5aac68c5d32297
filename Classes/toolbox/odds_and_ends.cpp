/*
 * Plays fixed sound files by name and keeps whole-number counters in the stored keys.
 */
#include "Classes/toolbox/odds_and_ends.h"

#include "engine/engine.h"

namespace game {

using namespace engine;

namespace {

// Reads, adds and writes out at once, so each step is stored. There is no lower limit:
// decrementing a counter at 0 stores -1.
void addToCounter(std::string_view key, int step) {
  storedKeys().setInt(key, GetValueForKey(key) + step);
  storedKeys().flush();
}

}  // namespace

void PopupOpenSound() { audio().playEffect("window pop up open.mp3"); }
void PopupCloseSound() { audio().playEffect("window pop up close.mp3"); }
void PutSound() { audio().playEffect("put sound.mp3"); }
void ToolEntrySound() { audio().playEffect("tool entry.mp3"); }
// below(4) yields 0 to 3, so the files are Sparkle 2 to Sparkle 5.
void PlaySparkle() { audio().playEffect(format("Sparkle %d.mp3", 2 + dice().below(4))); }

void IncrementItem(std::string_view key) { addToCounter(key, 1); }
void DecrementItem(std::string_view key) { addToCounter(key, -1); }
int GetValueForKey(std::string_view key) { return storedKeys().getInt(key); }

std::string getFormatedString(const char* pattern, int number) { return format(pattern, number); }

}  // namespace game
