// Answers the game's calls on a desktop, where there is nothing to promote, advertise or report to.
// Those calls get a log line and no more, and nothing here opens a network connection. A shared
// picture is kept in the user's pictures folder.
#pragma once

#include "engine/backend.h"

namespace desktop {

class DesktopHost : public engine::Host {
 public:
  bool call(const engine::HostCall& call) override;
};

}  // namespace desktop
