# Fails when a core library reaches widgets: a file of a core folder includes a header of
# Qt Widgets or Qt PrintSupport, or the library links either of them, directly or
# through another library. Run by CTest with -DMANIFEST=<file written at configure time>.
include(${MANIFEST})

set(problems "")
foreach(lib ${CORE_LIBRARIES})
  foreach(link ${CORE_LINKS_${lib}})
    if(link MATCHES "Qt6?::(Widgets|PrintSupport)$")
      list(APPEND problems "${lib} links ${link}")
    endif()
  endforeach()
  file(GLOB files ${CORE_DIR_${lib}}/*.h ${CORE_DIR_${lib}}/*.cpp)
  if(NOT files)
    list(APPEND problems "${lib}: no source found in ${CORE_DIR_${lib}}")
  endif()
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>]+>")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*" "\\1" header "${line}")
      if(header MATCHES "^Qt(Widgets|PrintSupport)/" OR EXISTS "${WIDGETS_HEADERS}/${header}"
         OR EXISTS "${PRINTSUPPORT_HEADERS}/${header}")
        list(APPEND problems "${file} includes <${header}>")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "Widgets in a core library:\n${text}")
endif()
list(LENGTH CORE_LIBRARIES count)
message(STATUS "${count} core libraries, no widgets")
