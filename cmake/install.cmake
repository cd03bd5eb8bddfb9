# Installing the game the way Debian lays out games:
#   <prefix>/games/plinth                  the launcher, on the PATH
#   <prefix>/lib/games/plinth/plinth       the program itself
#   <prefix>/share/games/plinth/           gfx/, sfx/ and maps/, the game's working folder
#   <prefix>/share/applications/plinth.desktop and the icon under share/icons/hicolor/
# All folders are relative to the prefix, so `cmake --install <build> --prefix P` works for any P.
include(GNUInstallDirs)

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
configure_file(${CMAKE_SOURCE_DIR}/dist/plinth.in ${CMAKE_BINARY_DIR}/dist/plinth @ONLY)

install(TARGETS plinth RUNTIME DESTINATION ${PLINTH_INSTALL_PROGRAMDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/plinth DESTINATION ${PLINTH_INSTALL_GAMESDIR})
# The data folders as the build made them: pictures and sounds are made at build time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/gfx ${CMAKE_BINARY_DIR}/sfx ${CMAKE_BINARY_DIR}/maps
    DESTINATION ${PLINTH_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/plinth.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor/
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor OPTIONAL)
