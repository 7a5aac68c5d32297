// The host's message boxes, each a process of its own beside the game.

#include "engine/platform/message_boxes.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/support/process.h"

namespace testing_support {
namespace {

// Every process that this one started and has not reaped, zombies too.
int childrenLeft() {
  int children = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    // "pid (name) state parent ...", where the name may hold spaces and brackets.
    const std::string status = readFile(entry.path() / "stat");
    const std::size_t nameEnd = status.rfind(')');
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(status.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    children += parent == getpid();
  }
  return children;
}

// Without a display a box ends as soon as it is shown; it is reaped then, not when the next box is
// shown, which may be never.
TEST(MessageBoxesTest, ABoxThatHasEndedLeavesNoProcessBehind) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ASSERT_EQ(childrenLeft(), 0);
  engine::platform::MessageBoxes boxes;
  boxes.show("Glimmerwick", "A box that no display shows");
  EXPECT_TRUE(eventually([] { return childrenLeft() == 0; }));
}

}  // namespace
}  // namespace testing_support
