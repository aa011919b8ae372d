# Writes the header of one text table: a constant `texts::<name>` for each row, holding its
# table and id. Run at build time: cmake -DTABLE=<file.tsv> -DHEADER=<file.h> -P TextNames.cmake
# The header is rewritten only when a name or an id changed, so editing a text's wording
# recompiles nothing.
file(READ "${TABLE}" content)
string(REGEX MATCHALL "(^|\n)LgnC?\t[0-9]+\t[^\t\n]*\t" rows "${content}")
get_filename_component(file_name "${TABLE}" NAME)
set(header "// Made by the build from resources/texts/${file_name}: the names of its texts.\n")
string(APPEND header "#pragma once\n\n#include \"shell/Texts.h\"\n\nnamespace texts {\n")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\n?(LgnC?)\t([0-9]+)\t([^\t]*)\t$" "\\1;\\2;\\3" cells "${row}")
  list(GET cells 0 table)
  list(GET cells 1 id)
  list(GET cells 2 name)
  if(NOT name MATCHES "^[A-Z][A-Za-z0-9]*$")
    message(FATAL_ERROR "${file_name}: ${table} ${id} has no usable name (\"${name}\")")
  endif()
  string(APPEND header "inline constexpr TextId ${name}{Texts::Table::${table}, ${id}};\n")
endforeach()
string(APPEND header "} // namespace texts\n")
file(WRITE "${HEADER}.new" "${header}")
file(COPY_FILE "${HEADER}.new" "${HEADER}" ONLY_IF_DIFFERENT)
file(REMOVE "${HEADER}.new")
