# Installing the game the way Debian lays out games:
#   <prefix>/games/plinth                  the launcher, on the PATH (bin/ for a per-user
#                                          prefix: -DPLINTH_INSTALL_GAMESDIR=bin)
#   <prefix>/games/plinth-check, plinth-room-draft   the room designer's tools, beside it
#   <prefix>/lib/games/plinth/             the program itself and the tools' programs
#   <prefix>/share/games/plinth/           gfx/, sfx/, maps/ (the game's working folder), drafts/
#   <prefix>/share/applications/io.github.plinth_game.plinth.desktop and the icons under
#                                          share/icons/hicolor/ (sizes and scalable)
#   <prefix>/share/metainfo/, share/man/man6/, share/doc/plinth/ (the room documents)
# All folders are relative to the prefix, so `cmake --install <build> --prefix P` works for any P.
# Two components: "data" (pictures, sounds, rooms, drafts: the same on every architecture) and
# "game" (everything else), so that a package can install each from a step of its own.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

set(PLINTH_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the launcher, relative to the prefix")
set(PLINTH_INSTALL_PROGRAMDIR "lib/games/plinth" CACHE STRING
    "Folder of the program, relative to the prefix")
set(PLINTH_INSTALL_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/plinth" CACHE STRING
    "Folder of gfx/, sfx/ and maps/, relative to the prefix")
foreach(dir PLINTH_INSTALL_GAMESDIR PLINTH_INSTALL_PROGRAMDIR PLINTH_INSTALL_DATADIR)
    if(IS_ABSOLUTE "${${dir}}")
        message(FATAL_ERROR "${dir} must be relative to the install prefix, got '${${dir}}'")
    endif()
endforeach()

# The launcher finds the program and the data from its own place, so it needs no prefix.
file(RELATIVE_PATH PLINTH_PROGRAM_FROM_LAUNCHER "/p/${PLINTH_INSTALL_GAMESDIR}"
    "/p/${PLINTH_INSTALL_PROGRAMDIR}/plinth")
file(RELATIVE_PATH PLINTH_DATA_FROM_LAUNCHER "/p/${PLINTH_INSTALL_GAMESDIR}"
    "/p/${PLINTH_INSTALL_DATADIR}")
file(RELATIVE_PATH PLINTH_PROGRAM_DIR_FROM_LAUNCHER "/p/${PLINTH_INSTALL_GAMESDIR}"
    "/p/${PLINTH_INSTALL_PROGRAMDIR}")
configure_file(${CMAKE_SOURCE_DIR}/dist/plinth.in ${CMAKE_BINARY_DIR}/dist/plinth @ONLY)
# The tools' launchers look a relative room or draft up in the data folder; the draft
# converter only its draft, never the room file that it writes.
set(PLINTH_INSTALLED_TOOLS)
foreach(tool_and_lookups plinth-check:all plinth-room-draft:1)
    string(REPLACE ":" ";" _parts ${tool_and_lookups})
    list(GET _parts 0 PLINTH_TOOL)
    list(GET _parts 1 PLINTH_TOOL_LOOKUPS)
    configure_file(${CMAKE_SOURCE_DIR}/dist/tool.in ${CMAKE_BINARY_DIR}/dist/${PLINTH_TOOL} @ONLY)
    list(APPEND PLINTH_INSTALLED_TOOLS ${PLINTH_TOOL})
endforeach()

install(TARGETS plinth ${PLINTH_INSTALLED_TOOLS} RUNTIME DESTINATION ${PLINTH_INSTALL_PROGRAMDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/plinth DESTINATION ${PLINTH_INSTALL_GAMESDIR})
foreach(tool ${PLINTH_INSTALLED_TOOLS})
    install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/${tool} DESTINATION ${PLINTH_INSTALL_GAMESDIR})
endforeach()
# The data folders as the build made them: pictures and sounds are made at build time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/gfx ${CMAKE_BINARY_DIR}/sfx ${CMAKE_BINARY_DIR}/maps
    DESTINATION ${PLINTH_INSTALL_DATADIR} COMPONENT data)
install(FILES ${CMAKE_SOURCE_DIR}/dist/io.github.plinth_game.plinth.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/io.github.plinth_game.plinth.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/dist/man/plinth.6 ${CMAKE_SOURCE_DIR}/dist/man/plinth-check.6
    ${CMAKE_SOURCE_DIR}/dist/man/plinth-room-draft.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# For room designers: the documents, and the drafts of the game's own rooms as examples.
install(FILES ${CMAKE_SOURCE_DIR}/docs/walls.md ${CMAKE_SOURCE_DIR}/docs/rooms.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB PLINTH_DRAFTS ${CMAKE_SOURCE_DIR}/drafts/[0-9][0-9].txt)
install(FILES ${PLINTH_DRAFTS} DESTINATION ${PLINTH_INSTALL_DATADIR}/drafts COMPONENT data)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor/
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor OPTIONAL)
