# The room-file fuzzer, included by fuzz.cmake at the end of the game's top folder: the game's code with libFuzzer's coverage.
target_compile_options(plinth_core PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(plinth_tools_common PRIVATE -fsanitize=fuzzer-no-link)

add_executable(room_fuzz ${CMAKE_CURRENT_LIST_DIR}/room_fuzz.cpp ${CMAKE_CURRENT_LIST_DIR}/fuzz_input.cpp)
target_compile_options(room_fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(room_fuzz PRIVATE -fsanitize=fuzzer)
target_link_libraries(room_fuzz PRIVATE plinth_tools_common)
add_dependencies(room_fuzz plinth_data)
