# Run by `cmake --install`: writes the desktop entry of the installed program, which names the program
# and its icon by the paths they are installed at, known only now. Takes MORAVEL_DESKTOP_TEMPLATE and
# MORAVEL_ICON_DESTINATION (below the prefix).

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

# A value of the entry keeps a backslash only doubled.
function(desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(program "${prefix}/Moravel")
desktop_string(MORAVEL_PROGRAM "${program}")
desktop_string(MORAVEL_ICON "${prefix}/${MORAVEL_ICON_DESTINATION}/moravel.svg")
# The command line quotes the path, which may hold blanks. Inside the quotes a backslash goes before
# each of " ` $ and \, and the entry then doubles that backslash as it doubles every other; a per cent
# sign is doubled, or it would read as a field code.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${program}")
desktop_string(quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(MORAVEL_EXEC "\"${quoted}\"")

set(entry "$ENV{DESTDIR}${prefix}/share/applications/moravel.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${MORAVEL_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
