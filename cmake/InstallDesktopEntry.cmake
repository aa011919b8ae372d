# Run by cmake --install: writes the desktop entry `pellandra_entry` into `pellandra_applications`
# below the prefix, its Exec naming the installed command by its whole path, so that the menu
# entry starts it whatever the desktop's PATH holds (~/.local/bin is not on it in every session).
# The path is one quoted argument of Exec: \ " ` $ escaped, % doubled, then \ doubled again as in
# any value of the entry.
set(program "${CMAKE_INSTALL_PREFIX}/${pellandra_bindir}/pellandra")
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "\"" "\\\"" program "${program}")
string(REPLACE "`" "\\`" program "${program}")
string(REPLACE "$" "\\$" program "${program}")
string(REPLACE "%" "%%" program "${program}")
string(REPLACE "\\" "\\\\" program "${program}")
file(READ "${pellandra_entry}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${program}\"" entry "${entry}")
get_filename_component(name "${pellandra_entry}" NAME)
set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${pellandra_applications}/${name}")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
