# Writes the C++ table of every file in the assets folder that the game reads, and of each picture's
# size in pixels, so that the game can tell a damaged install from a whole one before it opens a
# window.
# Usage: cmake -DASSETS=folder -DOUTPUT=file.cpp [-DLEAVE_OUT=subfolder] -P AssetManifest.cmake

file(GLOB_RECURSE files RELATIVE "${ASSETS}" "${ASSETS}/*")
list(SORT files)
set(entries "")
set(names "")
foreach(file IN LISTS files)
  # The game knows a file by its bare name, so of two files of one name in different folders one
  # could be missing and the check at launch would not see it.
  get_filename_component(name "${file}" NAME)
  list(FIND names "${name}" earlier)
  if(NOT earlier EQUAL -1)
    list(GET files ${earlier} other)
    message(FATAL_ERROR "Two assets are named ${name}: ${other} and ${file}. The game knows each "
      "file by its name alone, so one of them has to be renamed.")
  endif()
  list(APPEND names "${name}")
  # Files left out are not the game's, but they share its folder in the build, so their names
  # count above all the same.
  if(LEAVE_OUT AND file MATCHES "^${LEAVE_OUT}/")
    continue()
  endif()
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

file(WRITE "${OUTPUT}.new" "// Written by the build from the assets folder.
#include \"engine/platform/asset_manifest.h\"

namespace engine::platform {

std::span<const ManifestEntry> assetManifest() {
  static constexpr ManifestEntry kEntries[] = {
${entries}  };
  return kEntries;
}

}  // namespace engine::platform
")
# Copied only when it changes, so that touching an asset does not build and link the library anew.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
