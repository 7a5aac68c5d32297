# Writes the C++ table of every file in the assets folder, and of each picture's size in pixels, so
# that the game can tell a damaged install from a whole one before it opens a window.
# Usage: cmake -DASSETS=folder -DOUTPUT=file.cpp -P AssetManifest.cmake

file(GLOB_RECURSE files RELATIVE "${ASSETS}" "${ASSETS}/*")
list(SORT files)
set(entries "")
foreach(file IN LISTS files)
  set(size "")
  if(file MATCHES "\\.png$")
    # The width and the height are the two big-endian words after the signature and "IHDR".
    file(READ "${ASSETS}/${file}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(size "${width}, ${height}")
  endif()
  string(APPEND entries "      {\"${file}\", {${size}}},\n")
endforeach()

file(WRITE "${OUTPUT}" "// Written by the build from the assets folder.
#include \"engine/platform/asset_manifest.h\"

namespace engine::platform {

std::span<const ManifestEntry> assetManifest() {
  static constexpr ManifestEntry kEntries[] = {
${entries}  };
  return kEntries;
}

}  // namespace engine::platform
")
