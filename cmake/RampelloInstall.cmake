# Installation layout. Everything a program reads sits in one program folder,
# <prefix>/lib/rampello/, as it does in build/bin/; the programs find it from their own executable
# (/proc/self/exe), so any prefix works. <prefix>/bin/ holds relative symbolic links to the
# programs under lower-case names; the desktop entries, icons, metainfo and manual pages go where
# the desktop and man look for them.
include(GNUInstallDirs)

# Relative to the prefix. Not CMAKE_INSTALL_LIBDIR: on Debian that is lib/<multiarch>, a place for
# libraries, and the package's layout should not depend on the prefix chosen at configure time.
set(RAMPELLO_INSTALL_PROGRAM_DIR lib/rampello CACHE STRING "Program folder, relative to the prefix")

find_program(RAMPELLO_GZIP gzip REQUIRED)

# rampello_gzip(<file> <target>): builds <build folder>/gz/<file name>.gz (target <target>) and
# sets <target>_FILE to its path. -n: no name or time stamp inside, so packages build reproducibly.
function(rampello_gzip source target)
  get_filename_component(name ${source} NAME)
  get_filename_component(source ${source} ABSOLUTE)
  set(compressed ${CMAKE_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gz
    COMMAND ${RAMPELLO_GZIP} -9nc ${source} > ${compressed}
    DEPENDS ${source} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  set(${target}_FILE ${compressed} PARENT_SCOPE)
endfunction()

# rampello_install_program(<target> [DESKTOP_ENTRY <file.desktop>] [MAN_PAGE <file.1>])
# Installs the program into the program folder, its launcher <prefix>/bin/<target in lower case>,
# and, when given, its desktop entry (share/applications) and manual page (share/man/man1,
# compressed).
function(rampello_install_program target)
  cmake_parse_arguments(ARG "" "DESKTOP_ENTRY;MAN_PAGE" "" ${ARGN})
  install(TARGETS ${target} RUNTIME DESTINATION ${RAMPELLO_INSTALL_PROGRAM_DIR})

  string(TOLOWER ${target} launcher)
  file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${RAMPELLO_INSTALL_PROGRAM_DIR}/${target})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    message(STATUS \"Installing: \${bin}/${launcher} -> ${link_target}\")
    file(CREATE_LINK \"${link_target}\" \"\${bin}/${launcher}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/${launcher}\")
  ")

  if(ARG_DESKTOP_ENTRY)
    install(FILES ${ARG_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
  if(ARG_MAN_PAGE)
    rampello_gzip(${ARG_MAN_PAGE} ${target}_man_page)
    install(FILES ${${target}_man_page_FILE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endfunction()

# rampello_install_resources(<source folder> <folder name in the program folder>)
# A resource folder the programs read, installed ready-made (an installed program folder is
# read-only).
function(rampello_install_resources source name)
  install(DIRECTORY ${source}/ DESTINATION ${RAMPELLO_INSTALL_PROGRAM_DIR}/${name})
endfunction()

# rampello_install_icon(<name> <folder> <file stem>)
# The icon <name> into the hicolor theme: <folder>/<stem>.svg as the scalable icon and every
# <folder>/<stem>-<size>.png as <size>x<size>.
function(rampello_install_icon name folder stem)
  install(FILES ${folder}/${stem}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${name}.svg)
  file(GLOB pngs ${folder}/${stem}-*.png)
  foreach(png ${pngs})
    string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${name}.png)
  endforeach()
endfunction()
