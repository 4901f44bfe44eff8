# Small helpers so that every module declares its tests, benchmarks and fuzz targets the same way.

# Every test carries one label, so that `ctest -L unit` runs the fast ones alone: unit (no Qt GUI),
# widget (a headless QApplication), system (the optimised program under an X server, the install
# and the package), fuzz (the smoke runs), tsan (the tests that run threads, built again with
# ThreadSanitizer) and format (the layout of the sources). A test that hangs is cut off after its
# label's time.
set(TAVELIN_TIMEOUT_unit 60)
set(TAVELIN_TIMEOUT_widget 120)
set(TAVELIN_TIMEOUT_system 300)
set(TAVELIN_TIMEOUT_fuzz 120)
set(TAVELIN_TIMEOUT_tsan 300)
set(TAVELIN_TIMEOUT_format 120)

# A test program's own code is glue around the code under test: in the sanitizer builds it is
# compiled without optimisation and with line tables only, which halves its compile time, while
# the libraries it tests keep -O1 and full debug information. The sanitizers check both.
if(TAVELIN_SANITIZE OR TAVELIN_TSAN)
  set(TAVELIN_TESTCODE_OPTIONS -O0 -g1)
endif()

# tavelin_label_tests(LABEL test...)
function(tavelin_label_tests label)
  set_tests_properties(${ARGN} PROPERTIES LABELS ${label} TIMEOUT ${TAVELIN_TIMEOUT_${label}})
endfunction()

# tavelin_add_test(NAME SOURCES src... LIBS lib... [QT] [DOPPELT] [THREADS] [LABEL label])
# One test executable per unit. QT gives it a main that starts a headless QApplication; DOPPELT one
# whose screen has two device pixels to a pixel (Qt's scale factor 2), for drawing at that scale. The label
# is widget with QT and unit without, unless LABEL names another. THREADS marks a test whose code
# under test starts threads: the ThreadSanitizer build (TAVELIN_TSAN) runs those alone, labelled
# tsan; it defines the others too, so that a module's further settings for them still apply, but
# neither builds nor runs them.
function(tavelin_add_test name)
  cmake_parse_arguments(ARG "QT;THREADS;DOPPELT" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(ARG_DOPPELT)
    set(ARG_QT ON)
  endif()
  if(NOT ARG_LABEL)
    if(ARG_QT)
      set(ARG_LABEL widget)
    else()
      set(ARG_LABEL unit)
    endif()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_DOPPELT)
    target_link_libraries(${name} PRIVATE tavelin_qt_test_main_doppelt Qt6::Test)
  elseif(ARG_QT)
    target_link_libraries(${name} PRIVATE tavelin_qt_test_main Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_options(${name} PRIVATE ${TAVELIN_TESTCODE_OPTIONS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_property(GLOBAL APPEND PROPERTY TAVELIN_TESTS ${name})
  set(prefix "")
  if(TAVELIN_TSAN)
    if(NOT ARG_THREADS)
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
      return()
    endif()
    set_property(GLOBAL APPEND PROPERTY TAVELIN_THREAD_TESTS ${name})
    set(ARG_LABEL tsan)
    set(prefix "tsan.")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${prefix}"
    PROPERTIES ENVIRONMENT "${TAVELIN_SANITIZER_ENVIRONMENT}"
               LABELS ${ARG_LABEL} TIMEOUT ${TAVELIN_TIMEOUT_${ARG_LABEL}})
endfunction()

# tavelin_moc_where_needed()
# Qt's moc runs only for the targets that declare a QObject (Q_OBJECT, Q_GADGET or Q_NAMESPACE) in a
# source or in the header beside it; for every other target, most tests and the Qt-free libraries
# among them, it would be two build steps that make nothing. Called once, after all targets exist.
function(tavelin_moc_where_needed)
  tavelin_alle_ziele(ziele)
  foreach(ziel IN LISTS ziele)
    get_target_property(moc ${ziel} AUTOMOC)
    if(moc AND NOT "${ziel}" MATCHES "^tavelin_pch")
      tavelin_declares_qobject(erklaert ${ziel})
      if(NOT erklaert)
        set_target_properties(${ziel} PROPERTIES AUTOMOC OFF)
      endif()
    endif()
  endforeach()
endfunction()

# tavelin_alle_ziele(OUT): every target defined in the project's folders.
function(tavelin_alle_ziele out)
  set(ordner ${PROJECT_SOURCE_DIR})
  set(alle)
  while(ordner)
    list(POP_FRONT ordner o)
    get_directory_property(unter DIRECTORY ${o} SUBDIRECTORIES)
    list(APPEND ordner ${unter})
    get_directory_property(ziele DIRECTORY ${o} BUILDSYSTEM_TARGETS)
    list(APPEND alle ${ziele})
  endwhile()
  set(${out} ${alle} PARENT_SCOPE)
endfunction()

function(tavelin_declares_qobject out ziel)
  get_target_property(quellen ${ziel} SOURCES)
  get_target_property(ort ${ziel} SOURCE_DIR)
  set(${out} FALSE PARENT_SCOPE)
  foreach(quelle IN LISTS quellen)
    get_filename_component(quelle ${quelle} ABSOLUTE BASE_DIR ${ort})
    string(REGEX REPLACE "\\.cpp$" ".h" kopf ${quelle})
    foreach(datei IN ITEMS ${quelle} ${kopf})
      if(EXISTS ${datei} AND NOT IS_DIRECTORY ${datei})
        file(STRINGS ${datei} marken REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
        if(marken)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# tavelin_precompile_test_headers()
# Precompiled headers for the test programs: GoogleTest and GoogleMock, and the Qt headers the tests
# use most, QtWidgets and QtTest among them. A test program has one source, so a header compiled for
# it alone would save nothing: the tests share one compiled header per set of Qt modules they are
# built against. The compiler takes a precompiled header only where every macro it tests is defined
# as it was, and the Qt modules define one macro each; QtTest's two folder macros, which differ from
# folder to folder, are left undefined for the tests, which do not use them.
function(tavelin_precompile_test_headers)
  get_property(tests GLOBAL PROPERTY TAVELIN_TESTS)
  foreach(test IN LISTS tests)
    get_target_property(libs ${test} LINK_LIBRARIES)
    tavelin_qt_module(module ${libs})
    list(JOIN module "_" art)
    set(wirt tavelin_pch_${art})
    if(NOT art)
      set(wirt tavelin_pch_ohne_qt)
    endif()
    if(NOT TARGET ${wirt})
      tavelin_pch_wirt(${wirt} "${module}")
    endif()
    target_compile_options(${test} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
    target_precompile_headers(${test} REUSE_FROM ${wirt})
  endforeach()
endfunction()

# The headers compiled once for every source built against a set of Qt modules.
set(TAVELIN_PCH_std <algorithm> <chrono> <functional> <memory> <optional> <string> <vector>)
set(TAVELIN_PCH_Core <QByteArray> <QDir> <QFile> <QObject> <QString> <QStringList> <QTemporaryDir>)
set(TAVELIN_PCH_Gui <QColor> <QFont> <QImage> <QPainter> <QRect>)
set(TAVELIN_PCH_Widgets <QApplication> <QWidget>)
set(TAVELIN_PCH_Test <QSignalSpy> <QTest>)

# The target that compiles the headers for tests built against the Qt modules (Core, Gui, ...).
function(tavelin_pch_wirt wirt module)
  tavelin_pch_ziel(${wirt} "${module}" <gtest/gtest.h> <gmock/gmock.h>)
  target_link_libraries(${wirt} PRIVATE GTest::gtest GTest::gmock)
  target_compile_options(${wirt} PRIVATE ${TAVELIN_TESTCODE_OPTIONS} -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
endfunction()

# tavelin_pch_ziel(TARGET MODULES header...): an object library made only for its precompiled
# headers: the standard ones, those of the Qt modules it is built against, and the ones named.
function(tavelin_pch_ziel wirt module)
  set(quelle ${CMAKE_CURRENT_BINARY_DIR}/${wirt}.cpp)
  file(WRITE ${quelle} "// Only the precompiled headers are made from this target.\n")
  add_library(${wirt} OBJECT ${quelle})
  set_target_properties(${wirt} PROPERTIES AUTOMOC OFF)
  set(kopfe ${TAVELIN_PCH_std} ${ARGN})
  foreach(modul IN LISTS module)
    target_link_libraries(${wirt} PRIVATE Qt6::${modul})
    list(APPEND kopfe ${TAVELIN_PCH_${modul}})
  endforeach()
  target_precompile_headers(${wirt} PRIVATE ${kopfe})
endfunction()

# tavelin_precompile_library_headers()
# The sources of the libraries, programs, benchmarks and fuzz targets are short and spend most of
# their compile time in the Qt headers, in each of the three builds the test command makes: those
# built against Qt share one precompiled header per set of Qt modules and per string rule
# (QT_NO_CAST_FROM_ASCII changes QString's header), since the compiler takes a precompiled header
# only where the macros it tests agree. The tests have their own. Called once, after all targets
# exist.
function(tavelin_precompile_library_headers)
  tavelin_alle_ziele(ziele)
  foreach(ziel IN LISTS ziele)
    get_target_property(art ${ziel} TYPE)
    get_target_property(ort ${ziel} SOURCE_DIR)
    if(NOT art MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR ort MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
      continue()
    endif()
    get_target_property(libs ${ziel} LINK_LIBRARIES)
    tavelin_qt_module(module ${libs})
    if(NOT module)
      continue()
    endif()
    list(JOIN module "_" wirt)
    get_directory_property(definitionen DIRECTORY ${ort} COMPILE_DEFINITIONS)
    set(streng OFF)
    if("QT_NO_CAST_FROM_ASCII" IN_LIST definitionen)
      set(streng ON)
      string(APPEND wirt "_streng")
    endif()
    set(wirt tavelin_pchlib_${wirt})
    if(NOT TARGET ${wirt})
      tavelin_pch_ziel(${wirt} "${module}")
      if(streng)
        target_compile_definitions(${wirt} PRIVATE QT_NO_CAST_FROM_ASCII)
      endif()
    endif()
    target_precompile_headers(${ziel} REUSE_FROM ${wirt})
  endforeach()
endfunction()

# tavelin_qt_module(OUT lib...)
# The Qt modules whose usage requirements reach a target linked with these libraries, in a fixed
# order: through our own libraries' public links, and each module with the ones it builds on.
function(tavelin_qt_module out)
  set(offen ${ARGN})
  set(gesehen)
  set(gefunden)
  while(offen)
    list(POP_FRONT offen ziel)
    if(ziel IN_LIST gesehen OR ziel MATCHES "^\\$<LINK_ONLY:")
      continue()
    endif()
    list(APPEND gesehen ${ziel})
    if(ziel MATCHES "^Qt6::(Core|Gui|Widgets|Network|Test)$")
      list(APPEND gefunden ${CMAKE_MATCH_1})
    elseif(ziel MATCHES "^tavelin_" AND TARGET ${ziel})
      get_target_property(weiter ${ziel} INTERFACE_LINK_LIBRARIES)
      if(weiter)
        list(APPEND offen ${weiter})
      endif()
    endif()
  endwhile()
  if(Widgets IN_LIST gefunden)
    list(APPEND gefunden Gui)
  endif()
  if(gefunden)
    list(APPEND gefunden Core)
  endif()
  set(module)
  foreach(modul Core Gui Widgets Network Test)
    if(modul IN_LIST gefunden)
      list(APPEND module ${modul})
    endif()
  endforeach()
  set(${out} ${module} PARENT_SCOPE)
endfunction()

# tavelin_strict_strings()
# In the calling folder no QString is made from a char string without saying how: literals are
# QStringLiteral or u""_s, bytes go through the code page (Ansi.h) or QString::fromUtf8/fromLatin1
# on purpose. A bare "text" would be taken as UTF-8, which is wrong for the program's files.
function(tavelin_strict_strings)
  add_compile_definitions(QT_NO_CAST_FROM_ASCII)
endfunction()

# tavelin_add_benchmark(NAME SOURCES src... LIBS lib...)
# Built by the target tavelin_benchmarks (bench/report builds it in an optimised build), not
# by default, so that ./build.sh play and package compile only what ships.
function(tavelin_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  tavelin_add_bench_program(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# tavelin_add_bench_program(NAME src...): a program of bench/ that is no Google benchmark.
function(tavelin_add_bench_program name)
  add_executable(${name} EXCLUDE_FROM_ALL ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_dependencies(tavelin_benchmarks ${name})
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
    set_tests_properties(${name}_smoke PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${TAVELIN_SANITIZER_ENVIRONMENT}")
    tavelin_label_tests(fuzz ${name}_smoke)
  endif()
endfunction()
