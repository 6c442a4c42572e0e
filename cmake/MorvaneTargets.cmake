# Helpers shared by the folders: one static library per folder, and tests that
# carry the CTest label of the folder they exercise.

set(MORVANE_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${MORVANE_TEST_RUNTIME_DIR}")
file(CHMOD "${MORVANE_TEST_RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(MORVANE_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "XDG_RUNTIME_DIR=${MORVANE_TEST_RUNTIME_DIR}"
  "QT_LOGGING_RULES=qt.qpa.*=false"
  # No test reaches the session of whoever runs it (its secret service above all).
  "DBUS_SESSION_BUS_ADDRESS="
  "ASAN_OPTIONS=detect_leaks=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# morvane_add_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The project's libraries are shared unless BUILD_SHARED_LIBS is off (the fuzz build): each is
# on disk once, and a test links in a moment instead of copying every library it uses. No
# export macro is defined, so an object compiles (and hits the compiler cache) as in a static build.
function(morvane_library_kind name)
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
endfunction()

function(morvane_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} ${ARG_SOURCES})
  morvane_library_kind(${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# morvane_qml_types(<library>): the library has classes that the program registers with QML at
# run time (its folder's qml_registration.cpp). moc describes them in a metatypes file, from
# which the build writes qmllint's view of the modules QML imports (content/CMakeLists.txt).
# Call it after the library's AUTOMOC is on.
function(morvane_qml_types name)
  qt_extract_metatypes(${name} OUTPUT_FILES metatypes)
  set_property(GLOBAL APPEND PROPERTY MORVANE_QML_METATYPES "${metatypes}")
endfunction()

# The longest tests, with their seconds in the sanitizer build: CTest starts them first (it
# orders by COST), so that the last minutes of a run on two cores are not one long test running
# alone. A fresh clone has no record of an earlier run to order by.
set(_morvane_test_costs
  qml_main_road_window_frame_test=56 app_relayed_session_e2e_test=51 qml_charts_test=51
  qml_main_road_window_socket_test=50 qml_diagram_look_test=46 qml_gamepage_window_full_test=42
  qml_gamepage_window_test=40 qml_modals_shots_test=39 app_sign_in_window_test=34
  qml_offline_window_full_test=33 libmorvane_bridge_pool_test=32 core_settings_store_test=30
  proxy_packet_path_e2e_test=30 app_startup_test=29)

# Each test has a configuration home of its own in the build tree, so that what a test leaves in
# the client's data directory never reaches the profile of whoever runs the tests (nor another test).
# Two labels say how a test depends on the machine:
#   privileged  its behaviour depends on root, CAP_SYS_NICE, CAP_NET_ADMIN, namespaces or
#               /dev/net/tun: as a normal user it runs its unprivileged form or skips with its
#               reason (CI runs these once more as a normal user: scripts/as-newcomer.sh);
#   timing      it measures a rate, a latency or a time: it holds the lock `timing`, so no two
#               such tests share the machine's CPUs.
function(_morvane_label_test name label)
  set(labels ${label} ${ARGN})
  set_tests_properties(${name} PROPERTIES
    LABELS "${labels}"
    ENVIRONMENT "${MORVANE_TEST_ENVIRONMENT};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/${name}"
    TIMEOUT 300)
  if("timing" IN_LIST labels)
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK timing)
  endif()
  list(FILTER _morvane_test_costs INCLUDE REGEX "^${name}=")
  if(_morvane_test_costs)
    string(REPLACE "${name}=" "" cost "${_morvane_test_costs}")
    set_tests_properties(${name} PROPERTIES COST ${cost})
  endif()
endfunction()

# Test helpers that many test executables list (the relay harness, test hosts, peers and
# frame builders) are compiled once each, as an object library, rather than once per executable.
set(_morvane_shared_test_sources
  tests/platform/libmorvane_harness.cpp tests/platform/start_events.cpp
  tests/platform/relay_test_peers.cpp tests/platform/pool_events.cpp
  tests/proxy/worker_hosts.cpp tests/proxy/frame_test_support.cpp
  tests/proxy/netfilter_test_support.cpp tests/model/model_test_host.cpp
  tests/model/app_signal_log.cpp tests/relay/login_test_host.cpp tests/qml/engine_setup.cpp
  tests/platform/netns_sandbox.cpp tests/proxy/e2e/e2e_network.cpp tests/devservice/https_client.cpp)

# Sets <out> to SOURCES with those helpers replaced by their objects. A helper's object library
# compiles with the libraries and definitions of the first test that lists it, TARGET (every
# test that lists it compiles it with its own, and the definitions the helpers read, the
# local service's folders, are the same everywhere), and links nothing itself.
function(_morvane_test_sources out)
  cmake_parse_arguments(ARG "" "TARGET" "SOURCES;LIBS" ${ARGN})
  set(result "")
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    if(rel IN_LIST _morvane_shared_test_sources)
      string(MAKE_C_IDENTIFIER "morvane_shared_${rel}" helper)
      if(NOT TARGET ${helper})
        add_library(${helper} OBJECT "${abs}")
        target_link_libraries(${helper} PRIVATE ${ARG_LIBS})
        target_compile_definitions(${helper} PRIVATE $<TARGET_PROPERTY:${ARG_TARGET},COMPILE_DEFINITIONS>)
      endif()
      list(APPEND result "$<TARGET_OBJECTS:${helper}>")
    else()
      list(APPEND result "${src}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# morvane_add_gtest(<name> LABEL <folder> SOURCES ... [LIBS ...] [EXTRA_LABELS ...] [RUN_UNDER <command>...])
# A GoogleTest executable with a Qt core application around it; RUN_UNDER starts it through a
# command (a session bus, say).
function(morvane_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;EXTRA_LABELS;RUN_UNDER" ${ARGN})
  set(libs morvane_test_support morvane_gtest_main ${ARG_LIBS} GTest::gtest GTest::gmock)
  _morvane_test_sources(sources TARGET ${name} SOURCES ${ARG_SOURCES} LIBS ${libs})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${libs})
  if(ARG_RUN_UNDER)
    add_test(NAME ${name} COMMAND ${ARG_RUN_UNDER} $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  _morvane_label_test(${name} ${ARG_LABEL} ${ARG_EXTRA_LABELS})
endfunction()

# morvane_add_qtest(<name> LABEL <folder> SOURCES ... [LIBS ...] [EXTRA_LABELS ...])
# One Qt Test class per executable.
function(morvane_add_qtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;EXTRA_LABELS" ${ARGN})
  set(libs morvane_test_support ${ARG_LIBS} Qt6::Test)
  _morvane_test_sources(sources TARGET ${name} SOURCES ${ARG_SOURCES} LIBS ${libs})
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${libs})
  add_test(NAME ${name} COMMAND ${name})
  _morvane_label_test(${name} ${ARG_LABEL} ${ARG_EXTRA_LABELS})
endfunction()

# morvane_add_qml_test(<name> LABEL <label> DIR <folder with tst_*.qml> [LIBS ...] [EXTRA_LABELS ...])
# A Qt Quick Test run over the QML files of one folder, with the module's import path and the
# client's fonts (tests/support/qml_test_main.cpp).
function(morvane_add_qml_test name)
  cmake_parse_arguments(ARG "" "LABEL;DIR" "SOURCES;LIBS;EXTRA_LABELS" ${ARGN})
  set(libs Qt6::QuickTest Qt6::Qml Qt6::Quick morvane_app ${ARG_LIBS})
  _morvane_test_sources(sources TARGET ${name} SOURCES ${ARG_SOURCES} LIBS ${libs})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/support/qml_test_main.cpp ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${libs})
  add_test(NAME ${name} COMMAND ${name} -input "${ARG_DIR}")
  _morvane_label_test(${name} ${ARG_LABEL} qml ${ARG_EXTRA_LABELS})
endfunction()

# morvane_add_qml_picture_test(<name> DIR <folder with tst_*.qml> [SOURCES ...] [LIBS ...]
#                              [DEPENDS <target>...] [TARGET <executable>] [SCREEN <W>x<H>]
#                              [EXTRA_LABELS ...])
# A Qt Quick Test that draws pictures into the build's artefacts/ or reads pixels back: it runs
# on a virtual X server (SCREEN, 1600x1200 unless given), so shaders and pictures render as on a
# desktop. The executable is made of SOURCES, or is the TARGET of another test, run here over
# another folder.
function(morvane_add_qml_picture_test name)
  cmake_parse_arguments(ARG "" "DIR;TARGET;SCREEN" "SOURCES;LIBS;DEPENDS;EXTRA_LABELS" ${ARGN})
  find_program(MORVANE_XVFB_RUN xvfb-run REQUIRED)
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1600x1200)
  endif()
  get_filename_component(dir "${ARG_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT ARG_TARGET)
    set(ARG_TARGET ${name})
    set(libs Qt6::QuickTest Qt6::Qml Qt6::Quick morvane_app ${ARG_LIBS})
    _morvane_test_sources(sources TARGET ${name} SOURCES ${ARG_SOURCES} LIBS ${libs})
    add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/support/qml_test_main.cpp ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${libs})
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${ARG_TARGET} ${ARG_DEPENDS})
  endif()
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/artefacts")
  add_test(NAME ${name}
    COMMAND "${MORVANE_XVFB_RUN}" -a -s "-screen 0 ${ARG_SCREEN}x24"
            $<TARGET_FILE:${ARG_TARGET}> -platform xcb -input "${dir}"
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
  _morvane_label_test(${name} qml ${ARG_EXTRA_LABELS})
endfunction()

# morvane_add_libfuzzer(<name> LABEL <folder> SOURCES ... LIBS ... CORPUS <seed folder> MAX_LEN <bytes> RUNS <n>)
# A libFuzzer target, in the clang build configured with -DMORVANE_FUZZ=ON only (every library
# is instrumented there), built by the target morvane_fuzzers. Its CTest run (label libfuzzer)
# is brief and starts from the committed seeds; what it finds goes to a folder in the build
# tree, never into the seeds.
function(morvane_add_libfuzzer name)
  if(NOT MORVANE_FUZZ OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  cmake_parse_arguments(ARG "" "LABEL;CORPUS;MAX_LEN;RUNS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Compiled like everything else (-fsanitize=fuzzer-no-link, so the precompiled header fits);
  # the link adds libFuzzer's main.
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(NOT TARGET morvane_fuzzers)
    add_custom_target(morvane_fuzzers)
  endif()
  add_dependencies(morvane_fuzzers ${name})
  set(found "${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus")
  file(MAKE_DIRECTORY "${found}")
  # The run ends after RUNS inputs or 20 seconds, whichever comes first: every seed is always
  # tried, and an unoptimised sanitizer build on a small machine stays brief.
  add_test(NAME ${name}
    COMMAND ${name} -runs=${ARG_RUNS} -max_total_time=20 -max_len=${ARG_MAX_LEN} -timeout=10
            -rss_limit_mb=2048 "${found}" "${ARG_CORPUS}")
  _morvane_label_test(${name} fuzz libfuzzer ${ARG_LABEL})
endfunction()

# morvane_mark_tests(<label> <test>...): adds a label to tests already defined (`privileged` and
# `timing` as described above _morvane_label_test), for tests whose definitions take no labels.
function(morvane_mark_tests label)
  foreach(test IN LISTS ARGN)
    set_property(TEST ${test} APPEND PROPERTY LABELS ${label})
    if(label STREQUAL "timing")
      set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK timing)
    endif()
  endforeach()
endfunction()
