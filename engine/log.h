// The log. Lines go to the host's sink; without one, warnings go to standard error.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind {
  kInfo,
  kWarning,
  kMissingAsset,  // The text is the bare name of the file.
};

using LogSink = std::function<void(LogKind kind, std::string_view text)>;
void setLogSink(LogSink sink);

// All three take printf formats.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);

// Says that an asset is missing or damaged, once for each file and sink.
void reportMissingAsset(std::string_view file);

}  // namespace engine
