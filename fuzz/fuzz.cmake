# Included into the game's own project (CMAKE_PROJECT_INCLUDE) by fuzz/run.sh: the whole build
# sanitized, and the fuzz targets added once the game's targets exist. With
# PLINTH_FUZZ_COVERAGE=ON the build measures coverage instead (fuzz/coverage.sh).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "the fuzzer needs clang: CC=clang CXX=clang++")
endif()
option(PLINTH_FUZZ_COVERAGE "Build the fuzz targets with coverage mapping, unsanitized" OFF)
if(PLINTH_FUZZ_COVERAGE)
    add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
    add_link_options(-fprofile-instr-generate)
else()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        -fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/ignore.txt)
    add_link_options(-fsanitize=address,undefined)
endif()
set(PLINTH_FUZZ_TARGETS ${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${PLINTH_FUZZ_TARGETS})
