# The test build drives two more builds of the same sources, so that one build and one ctest run
# cover everything the test command checks:
# - the optimised build, configured as ./build.sh play and package configure it
#   (cmake/Auslieferung.args) and in the same folder, build/release: the whole-program tests run
#   its program, install it and package it. No test runs the benchmarks, so they are left to
#   bench/report, which builds them;
# - a ThreadSanitizer build, in tsan/ here, of the tests marked THREADS (tavelin_add_test): their
#   cases join this build's ctest, named tsan.<case> and labelled tsan.
# Each is configured on its first build and again when its arguments change; afterwards its own
# ninja decides what to rebuild, so that it never runs stale code.
set(TAVELIN_RELEASE_DIR ${PROJECT_SOURCE_DIR}/build/release CACHE PATH
    "The optimised build that the whole-program tests run; ./build.sh play makes it there too")
set(TAVELIN_TSAN_DIR ${CMAKE_BINARY_DIR}/tsan)

cmake_host_system_information(RESULT tavelin_jobs QUERY NUMBER_OF_LOGICAL_CORES)

# tavelin_nebenbau(TARGET FOLDER ARGUMENTS TARGETS)
function(tavelin_nebenbau name ordner argumente ziele)
  list(JOIN argumente "|" argumente)
  list(JOIN ziele "|" ziele)
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -DQUELLE=${PROJECT_SOURCE_DIR} -DORDNER=${ordner} "-DARGUMENTE=${argumente}"
            "-DZIELE=${ziele}" -DJOBS=${tavelin_jobs} -P ${PROJECT_SOURCE_DIR}/cmake/Nebenbau.cmake
    COMMENT "Building ${ordner}"
    USES_TERMINAL VERBATIM)
endfunction()

file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/Auslieferung.args auslieferung REGEX "^-")
tavelin_nebenbau(tavelin_release ${TAVELIN_RELEASE_DIR} "${auslieferung}" all)
tavelin_nebenbau(tavelin_tsan ${TAVELIN_TSAN_DIR}
                 "-GNinja;-DCMAKE_BUILD_TYPE=Debug;-DTAVELIN_TSAN=ON;-DTAVELIN_WERROR=${TAVELIN_WERROR}"
                 tavelin_thread_tests)

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/tsan_tests.cmake "subdirs(\"${TAVELIN_TSAN_DIR}\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/tsan_tests.cmake)
