/*
 * Formats printf-style messages and passes them to one sink, kept in a function-local static with
 * the names of assets already reported. Without a sink, info lines are dropped.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace engine {
namespace {

struct Log {
  LogSink sink;
  std::set<std::string, std::less<>> missingAssets;
};

Log& theLog() {
  static Log log;
  return log;
}

void write(LogKind kind, const std::string& text) {
  if (theLog().sink) {
    theLog().sink(kind, text);
  } else if (kind != LogKind::kInfo) {
    std::fprintf(stderr, "%s%s\n", kind == LogKind::kMissingAsset ? "Cannot read " : "",
                 text.c_str());
  }
}

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
  va_list measuring;
  // The measuring pass uses up its list, so it works on a copy and leaves `arguments` for the
  // second pass.
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
  va_end(measuring);
  std::string text(length > 0 ? length : 0, '\0');
  // The extra byte is the terminator, which lands on the string's own: "abc" measures 3 and 4
  // bytes are written. A failed measurement is negative and gives an empty text.
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  return text;
}

}  // namespace

// Replacing the whole Log also empties the set of reported files, so the new sink hears of them
// again.
void setLogSink(LogSink sink) { theLog() = {std::move(sink), {}}; }

std::string format(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  std::string text = formatList(pattern, arguments);
  va_end(arguments);
  return text;
}

void logInfo(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  write(LogKind::kInfo, formatList(pattern, arguments));
  va_end(arguments);
}

void logWarning(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  write(LogKind::kWarning, formatList(pattern, arguments));
  va_end(arguments);
}

void reportMissingAsset(std::string_view file) {
  const auto [entry, isNew] = theLog().missingAssets.emplace(file);
  if (isNew) write(LogKind::kMissingAsset, *entry);
}

}  // namespace engine
