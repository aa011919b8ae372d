# The program, everything it reads at run time and its desktop entry and icon.
# The installed program keeps the layout of its build folder: the program and its files lie in
# one folder below the library folder, where it finds them beside itself as in the build, and
# the command in the binary folder is a link to it (the program resolves the link).
include(GNUInstallDirs)
set(pellandra_program_dir ${CMAKE_INSTALL_LIBDIR}/pellandra)

get_property(runtime_targets GLOBAL PROPERTY PELLANDRA_RUNTIME_TARGETS)
get_property(runtime_programs GLOBAL PROPERTY PELLANDRA_RUNTIME_PROGRAMS)
get_property(runtime_files GLOBAL PROPERTY PELLANDRA_RUNTIME_FILES)
get_property(runtime_folders GLOBAL PROPERTY PELLANDRA_RUNTIME_FOLDERS)
add_dependencies(pellandra ${runtime_targets})

install(TARGETS pellandra RUNTIME DESTINATION ${pellandra_program_dir})
install(PROGRAMS ${runtime_programs} DESTINATION ${pellandra_program_dir})
install(FILES ${runtime_files} DESTINATION ${pellandra_program_dir})
install(DIRECTORY ${runtime_folders} DESTINATION ${pellandra_program_dir})

file(RELATIVE_PATH pellandra_link_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${pellandra_program_dir}/pellandra)
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pellandra\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  message(STATUS \"Linking: \${link}\")
  file(CREATE_LINK \"${pellandra_link_target}\" \"\${link}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")")

# The menu entry starts the installed command by its whole path (cmake/InstallDesktopEntry.cmake).
set(pellandra_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(CODE "
  set(pellandra_entry \"${pellandra_desktop}/${PELLANDRA_APP_ID}.desktop\")
  set(pellandra_bindir \"${CMAKE_INSTALL_BINDIR}\")
  set(pellandra_applications \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")
install(FILES ${pellandra_desktop}/${PELLANDRA_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Last of the install rules: the list of what went below the prefix, kept there for
# `scripts/pellandra.sh uninstall <prefix>`, since each install writes build/install_manifest.txt
# again. An install run as root (sudo) leaves that manifest to the build folder's owner: CMake
# writes it into the file it finds, which a later install as that user may then write again.
install(CODE "
  set(pellandra_list \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/pellandra/installed-files\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${pellandra_list}\")
  list(JOIN CMAKE_INSTALL_MANIFEST_FILES \"\\n\" pellandra_files)
  message(STATUS \"Installing: \${pellandra_list}\")
  file(WRITE \"\${pellandra_list}\" \"\${pellandra_files}\\n\")
  set(pellandra_manifest \"${CMAKE_BINARY_DIR}/install_manifest.txt\")
  execute_process(COMMAND id -u OUTPUT_VARIABLE pellandra_uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(pellandra_uid STREQUAL \"0\")
    file(TOUCH \"\${pellandra_manifest}\")
    execute_process(COMMAND chown \"--reference=${CMAKE_BINARY_DIR}\" \"\${pellandra_manifest}\")
  endif()")
