# Small helpers so that every module declares its tests, benchmarks and fuzz targets the same way.

# Every test carries one label, so that `ctest -L unit` runs the fast ones alone: unit (no Qt GUI),
# widget (a headless QApplication), system (the built program under an X server, the install and
# the package), fuzz (the smoke runs). A test that hangs is cut off after its label's time.
set(TAVELIN_TIMEOUT_unit 60)
set(TAVELIN_TIMEOUT_widget 120)
set(TAVELIN_TIMEOUT_system 300)
set(TAVELIN_TIMEOUT_fuzz 120)

# tavelin_label_tests(LABEL test...)
function(tavelin_label_tests label)
  set_tests_properties(${ARGN} PROPERTIES LABELS ${label} TIMEOUT ${TAVELIN_TIMEOUT_${label}})
endfunction()

# tavelin_add_test(NAME SOURCES src... LIBS lib... [QT] [LABEL label])
# One test executable per unit. QT gives it a main that starts a headless QApplication. The label
# is widget with QT and unit without, unless LABEL names another.
function(tavelin_add_test name)
  cmake_parse_arguments(ARG "QT" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    if(ARG_QT)
      set(ARG_LABEL widget)
    else()
      set(ARG_LABEL unit)
    endif()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE tavelin_qt_test_main Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp"
               LABELS ${ARG_LABEL} TIMEOUT ${TAVELIN_TIMEOUT_${ARG_LABEL}})
endfunction()

# tavelin_strict_strings()
# In the calling folder no QString is made from a char string without saying how: literals are
# QStringLiteral or u""_s, bytes go through the code page (Ansi.h) or QString::fromUtf8/fromLatin1
# on purpose. A bare "text" would be taken as UTF-8, which is wrong for the program's files.
function(tavelin_strict_strings)
  add_compile_definitions(QT_NO_CAST_FROM_ASCII)
endfunction()

# tavelin_add_benchmark(NAME SOURCES src... LIBS lib...)
function(tavelin_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# tavelin_add_fuzz_target(NAME SOURCES src... LIBS lib... CORPUS dir [RUNS n] [OPTIONS libfuzzer-option...])
# With TAVELIN_LIBFUZZER the target is a libFuzzer program (scripts/fuzz NAME SECONDS runs it); the
# OPTIONS, such as a memory limit, are written beside it to NAME.options for that script. Otherwise
# a small driver runs the seed corpus and RUNS deterministic mutations of it (3000 unless given:
# fewer for a target whose every input builds windows), as a smoke test inside ctest.
function(tavelin_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS;RUNS" "SOURCES;LIBS;OPTIONS" ${ARGN})
  if(NOT ARG_RUNS)
    set(ARG_RUNS 3000)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(TAVELIN_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    list(JOIN ARG_OPTIONS " " options)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzz/${name}.options "${options}\n")
  else()
    target_link_libraries(${name} PRIVATE tavelin_fuzz_driver)
    add_test(NAME ${name}_smoke COMMAND ${name} -runs=${ARG_RUNS} ${ARG_CORPUS})
    set_tests_properties(${name}_smoke PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
    tavelin_label_tests(fuzz ${name}_smoke)
  endif()
endfunction()
