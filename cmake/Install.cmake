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
  file(CREATE_LINK \"${pellandra_link_target}\" \"\${link}\" SYMBOLIC)")

# The menu entry starts the installed command by its whole path (cmake/InstallDesktopEntry.cmake).
set(pellandra_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(CODE "
  set(pellandra_entry \"${pellandra_desktop}/${PELLANDRA_APP_ID}.desktop\")
  set(pellandra_bindir \"${CMAKE_INSTALL_BINDIR}\")
  set(pellandra_applications \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")
install(FILES ${pellandra_desktop}/${PELLANDRA_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
