# Writes OUT, a C++ source holding every file of DIR (*.tmj) as text, so that the program carries
# its area layouts wherever it is installed or moved. Run at build time: cmake -DDIR=.. -DOUT=.. -P
file(GLOB files RELATIVE "${DIR}" "${DIR}/*.tmj")
list(SORT files)
set(body "")
set(rows "")
set(n 0)
foreach(f IN LISTS files)
  file(READ "${DIR}/${f}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR bytes "${digits} / 2")
  # Every byte as an escape: the text may hold anything, and no escape runs into the next.
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  string(APPEND body "constexpr char k${n}[] = \"${escaped}\";\n")
  string(APPEND rows "    {\"${f}\", {k${n}, ${bytes}}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUT}" "// Made by cmake/embed_levels.cmake from the area layouts at build time.
#include \"game/core/built_in_levels.hpp\"

#include <algorithm>
#include <iterator>

namespace game {
namespace {
${body}
struct built_in {
  std::string_view file, text;
};
constexpr built_in kLevels[] = {
${rows}};
}  // namespace

std::string_view built_in_level(std::string_view file) {
  const auto* at = std::find_if(std::begin(kLevels), std::end(kLevels), [file](const built_in& b) { return b.file == file; });
  return at == std::end(kLevels) ? std::string_view{} : at->text;
}

}  // namespace game
")
