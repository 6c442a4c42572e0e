# How every target is compiled and linked: the compiler cache, debug information, the
# linker and precompiled headers. Set here once so that folders need nothing of their own.

# The cache must hit from a clone in another folder (CI builds a fresh clone): paths are
# taken relative to the source root and the working directory is not hashed. Precompiled
# headers are cached only with the two sloppiness settings.
find_program(CCACHE_PROGRAM ccache)
find_program(MORVANE_ENV_PROGRAM env)
if(CCACHE_PROGRAM AND MORVANE_ENV_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    "${MORVANE_ENV_PROGRAM}" "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" "CCACHE_NOHASHDIR=1"
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    "${CCACHE_PROGRAM}")
endif()

# Line tables are enough for the sanitizers' reports and for back traces; full
# information (-DMORVANE_DEBUG_INFO=full) triples the objects and the link time.
set(MORVANE_DEBUG_INFO lines CACHE STRING "Debug information: full, lines or none")
set_property(CACHE MORVANE_DEBUG_INFO PROPERTY STRINGS full lines none)
if(MORVANE_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(MORVANE_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" MORVANE_HAVE_LLD)
if(MORVANE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Every object is position independent (Qt asks for it), and {fmt}'s shared-library macro is
# set everywhere: g++ uses a precompiled header only where both are as when it was built.
add_compile_options(-fPIC)
add_compile_definitions(FMT_SHARED)

# Batches: a target's sources compiled eight to a file, so that the heavy templates they share
# (Asio's coroutines, Beast, Qt's containers) are instantiated once a batch instead of once a
# file: about 30 % less compile time for a library of the sanitizer build. test.sh, and so CI,
# builds that way; a build by hand keeps one object a file, so that an edit recompiles one file.
# Names at file scope (anonymous namespaces included) must therefore differ within a target.
option(MORVANE_UNITY_BUILD "Compile each target's sources in batches" OFF)
if(MORVANE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# Precompiled headers (g++ and clang). Three headers serve every target: plain C++ with
# Boost and {fmt}; the same with Qt Core and Network; that with GoogleTest. A target
# whose flags differ from them compiles without (g++ warns with -Winvalid-pch).
option(MORVANE_PCH "Use precompiled headers" ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # The header comes in through the precompiled one alone: the compiler cache rewrites that
  # path to one relative to the source root, but not the path of a header given after -Xclang.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()
set(_morvane_pch_std
  <algorithm> <array> <atomic> <chrono> <cstdint> <cstring> <deque> <functional> <map>
  <memory> <mutex> <optional> <set> <stdexcept> <string> <string_view> <thread>
  <unordered_map> <utility> <vector>
  <boost/asio/io_context.hpp> <boost/asio/ip/tcp.hpp> <boost/asio/ip/udp.hpp>
  <boost/asio/post.hpp> <boost/asio/steady_timer.hpp> <fmt/format.h>)
# Qt Core only: a target that cannot use the header reads it as text, with its own include paths.
set(_morvane_pch_qt
  <QObject> <QString> <QStringList> <QByteArray> <QCoreApplication> <QTimer> <QDir> <QFile>
  <QFileInfo> <QJsonArray> <QJsonDocument> <QJsonObject> <QPointer>)
set(_morvane_pch_gtest <gtest/gtest.h> <gmock/gmock.h>)

function(_morvane_pch_donor name)
  set(source "${CMAKE_BINARY_DIR}/morvane_pch/${name}.cpp")
  if(NOT EXISTS "${source}")
    file(WRITE "${source}" "// Builds the precompiled header that other targets reuse.\n")
  endif()
  add_library(${name} STATIC EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The same header, byte for byte, from a build in any folder, so that the compiler cache,
    # which hashes it, hits the files that use it: no time stamp, and no path of the build.
    target_compile_options(${name} PRIVATE -Xclang -fno-pch-timestamp)
    set_target_properties(${name} PROPERTIES
      CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/clang-pch-launcher.sh")
  endif()
endfunction()

function(_morvane_links_to target pattern out)
  set(found OFF)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND libs ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND libs ${iface})
    endif()
    foreach(lib ${libs})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib MATCHES "${pattern}")
        set(found ON)
        break()
      endif()
      list(APPEND pending ${lib})
    endforeach()
    if(found)
      break()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_morvane_targets_in dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _morvane_targets_in("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once, after every folder has been added: gives each compiled target of ours the
# fitting precompiled header, so that a new folder gets it without a line of its own.
function(morvane_use_precompiled_headers)
  if(NOT MORVANE_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    return()
  endif()
  _morvane_pch_donor(morvane_pch_plain Boost::headers)
  target_precompile_headers(morvane_pch_plain PRIVATE ${_morvane_pch_std})
  _morvane_pch_donor(morvane_pch_qt Boost::headers Qt6::Core Qt6::Network)
  target_precompile_headers(morvane_pch_qt PRIVATE ${_morvane_pch_std} ${_morvane_pch_qt})
  set(donors morvane_pch_plain morvane_pch_qt)
  if(TARGET GTest::gtest)
    _morvane_pch_donor(morvane_pch_gtest Boost::headers Qt6::Core Qt6::Network
      GTest::gtest GTest::gmock)
    target_precompile_headers(morvane_pch_gtest PRIVATE
      ${_morvane_pch_std} ${_morvane_pch_qt} ${_morvane_pch_gtest})
    list(APPEND donors morvane_pch_gtest)
  endif()

  _morvane_targets_in("${PROJECT_SOURCE_DIR}" targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(t IN_LIST donors OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(disabled ${t} DISABLE_PRECOMPILE_HEADERS)
    if(own OR reused OR disabled)
      continue()
    endif()
    _morvane_links_to(${t} "^GTest::(gtest|gmock)" uses_gtest)
    _morvane_links_to(${t} "^Qt6::" uses_qt)
    if(uses_gtest AND uses_qt AND TARGET morvane_pch_gtest)
      target_precompile_headers(${t} REUSE_FROM morvane_pch_gtest)
    elseif(uses_qt)
      target_precompile_headers(${t} REUSE_FROM morvane_pch_qt)
    else()
      target_precompile_headers(${t} REUSE_FROM morvane_pch_plain)
    endif()
  endforeach()
endfunction()

# Called once, after every folder has been added: Qt's code generation (moc, and the autogen
# step around it) runs only for targets that declare Qt objects. qt_standard_project_setup()
# turns it on for every target, and each autogen step and its compiled output cost a few
# seconds that a cold build on a small machine pays a few hundred times. Targets with
# generated sources (resources, the QML module) are left as Qt set them.
function(morvane_limit_code_generation)
  _morvane_targets_in("${PROJECT_SOURCE_DIR}" targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(automoc ${t} AUTOMOC)
    get_target_property(uri ${t} QT_QML_MODULE_URI)
    get_target_property(sources ${t} SOURCES)
    get_target_property(source_dir ${t} SOURCE_DIR)
    if(NOT automoc OR uri OR NOT sources)
      continue()
    endif()
    set(declares OFF)
    set(generated OFF)
    foreach(src IN LISTS sources)
      if(src MATCHES "^\\$<")
        continue()  # other targets' objects, already generated for where they were compiled
      endif()
      get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${source_dir}")
      if(NOT EXISTS "${abs}")
        set(generated ON)
        break()
      endif()
      # moc reads a source and the header of the same name beside it.
      get_filename_component(dir "${abs}" DIRECTORY)
      get_filename_component(stem "${abs}" NAME_WLE)
      foreach(file "${abs}" "${dir}/${stem}.h")
        if(EXISTS "${file}")
          file(STRINGS "${file}" hits LIMIT_COUNT 1
            REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|QML_ELEMENT|QML_SINGLETON|Q_PLUGIN_METADATA|#include \"[^\"]*\\.moc\"|#include \"moc_")
          if(hits)
            set(declares ON)
            break()
          endif()
        endif()
      endforeach()
      if(declares)
        break()
      endif()
    endforeach()
    if(NOT declares AND NOT generated)
      set_target_properties(${t} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    endif()
  endforeach()
endfunction()
