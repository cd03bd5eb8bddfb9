# Configures SOURCE_DIR in a fresh WORK_DIR with PLINTH_CHEAT_CHORD=CHORD. With MESSAGE empty
# the configuration must succeed and keep the chord; otherwise it must fail, and its output must
# name PLINTH_CHEAT_CHORD and contain MESSAGE.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
            "-DPLINTH_CHEAT_CHORD=${CHORD}" -DBUILD_TESTING=OFF -DPLINTH_BENCHMARKS=OFF
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(MESSAGE STREQUAL "")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the chord '${CHORD}' should configure, but:\n${output}")
    endif()
    file(STRINGS "${WORK_DIR}/CMakeCache.txt" kept REGEX "^PLINTH_CHEAT_CHORD:")
    if(NOT kept STREQUAL "PLINTH_CHEAT_CHORD:STRING=${CHORD}")
        message(FATAL_ERROR "the cache holds '${kept}', not the chord '${CHORD}'")
    endif()
else()
    if(result EQUAL 0)
        message(FATAL_ERROR "the chord '${CHORD}' configured, but it should have been refused")
    endif()
    string(FIND "${output}" "PLINTH_CHEAT_CHORD" named)
    string(FIND "${output}" "${MESSAGE}" said)
    if(named EQUAL -1 OR said EQUAL -1)
        message(FATAL_ERROR "refused, but the message does not name PLINTH_CHEAT_CHORD with "
                            "'${MESSAGE}':\n${output}")
    endif()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
