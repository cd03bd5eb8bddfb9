# The fuzz targets, included by fuzz.cmake at the end of the game's top folder: the game's code
# with libFuzzer's coverage.
#   room_rules_fuzz  the room reader and the rules, painting onto one-pixel stand-ins
#   room_paint_fuzz  the same inputs with the real pictures, painted and presented at 640x480
# Comparison tracing helps the fuzzer find the room alphabet's characters, so the reader keeps
# it; in the loops over the whole map (the scan, the painting) it cost four fifths of the time.
# Indirect-call tracing goes too: Allegro's drawing goes through its vtables. The tools' common
# code (the room driver, key holding, resets) is driven, not explored, and goes uninstrumented.
target_compile_options(plinth_core PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp,indirect-calls
    -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/ignore.txt)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/level/room_file.cpp ${CMAKE_SOURCE_DIR}/src/level/tiles.cpp
    PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=trace-cmp)

set(_fuzz ${CMAKE_CURRENT_LIST_DIR})
add_executable(room_rules_fuzz ${_fuzz}/rules_fuzz.cpp ${_fuzz}/fuzz_input.cpp)
add_executable(room_paint_fuzz ${_fuzz}/paint_fuzz.cpp ${_fuzz}/fuzz_input.cpp)
foreach(t room_rules_fuzz room_paint_fuzz)
    target_compile_options(${t} PRIVATE -fsanitize=fuzzer)
    target_link_options(${t} PRIVATE -fsanitize=fuzzer)
    plinth_headless_program(${t})
    target_link_libraries(${t} PRIVATE plinth_build_folder)
endforeach()
add_dependencies(room_paint_fuzz plinth_data)
