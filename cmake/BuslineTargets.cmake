# How every target of the tree is declared, so that the layering holds by construction: a target
# sees the headers of its own folder and of the targets it links, nothing else.
#
# Each target gets an include root of its own in the build tree holding links named like the
# folders (or files) it exposes, e.g. include-roots/bl_core/platform/core -> <source>/platform/core.
# `#include "platform/core/Engine.h"` reads the same everywhere, and fails to compile where no
# linked target provides platform/core.

set(BUSLINE_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# Links `root/path` to `<source>/path`, replacing a link that points elsewhere.
function(_busline_link root path)
  set(original ${CMAKE_SOURCE_DIR}/${path})
  set(link ${root}/${path})
  if(NOT EXISTS ${original})
    message(FATAL_ERROR "busline: ${path} does not exist")
  endif()
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL original)
      return()
    endif()
    file(REMOVE ${link})
  elseif(EXISTS ${link})
    message(FATAL_ERROR "busline: ${link} is in the way of an include link")
  endif()
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${original} ${link} SYMBOLIC)
endfunction()

# busline_expose(TARGET PATHS...): makes the folders or files PATHS (relative to the source root)
# the headers TARGET offers to itself and to whatever links it. Links of an earlier configure that
# are no longer wanted are removed (only the links, never what they point to).
function(busline_expose target)
  set(root ${BUSLINE_INCLUDE_ROOTS}/${target})
  set(record ${BUSLINE_INCLUDE_ROOTS}/${target}.links)
  if(EXISTS ${record})
    file(STRINGS ${record} previous)
    foreach(path IN LISTS previous)
      if(NOT path IN_LIST ARGN AND IS_SYMLINK ${root}/${path})
        file(REMOVE ${root}/${path})
      endif()
    endforeach()
  endif()
  foreach(path IN LISTS ARGN)
    _busline_link(${root} ${path})
  endforeach()
  list(JOIN ARGN "\n" lines)
  file(WRITE ${record} "${lines}\n")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# Every dependency must exist when it is named: targets are declared bottom layer first, so a
# package that names one above it (or a folder left out) stops the configure.
function(_busline_require_targets owner)
  foreach(dep IN LISTS ARGN)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "busline: ${owner} depends on ${dep}, which is not a target (yet)")
    endif()
  endforeach()
endfunction()

# busline_library(NAME DIR dir [EXCLUDE files...] [SOURCES files...] [HEADERS files...]
#                 [DEPS targets...] [PRIVATE_DEPS targets...])
# A static library of dir/*.cpp (or of SOURCES, relative to dir; minus EXCLUDE) exposing dir, or
# only the HEADERS files of dir when the folder holds more than this target. DEPS are linked
# publicly (their headers appear in this target's headers), PRIVATE_DEPS privately. Without
# sources it is a header-only (interface) library.
function(busline_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "SOURCES;EXCLUDE;HEADERS;DEPS;PRIVATE_DEPS")
  if(NOT arg_DIR)
    message(FATAL_ERROR "busline_library(${name}): DIR is required")
  endif()
  set(dir ${CMAKE_SOURCE_DIR}/${arg_DIR})
  if(arg_SOURCES)
    list(TRANSFORM arg_SOURCES PREPEND ${dir}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  foreach(file IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${dir}/${file})
  endforeach()
  _busline_require_targets(${name} ${arg_DEPS} ${arg_PRIVATE_DEPS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_DEPS} PRIVATE ${arg_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_DEPS})
  endif()
  if(arg_HEADERS)
    list(TRANSFORM arg_HEADERS PREPEND ${arg_DIR}/ OUTPUT_VARIABLE exposed)
    busline_expose(${name} ${exposed})
  else()
    busline_expose(${name} ${arg_DIR})
  endif()
endfunction()

# busline_test(NAME SOURCES files... DEPS targets... [DISCOVER args...])
# A GoogleTest program of SOURCES (relative to the current folder) linking DEPS, the tests' own
# headers (tests/...) and gtest_main; DISCOVER is passed on to gtest_discover_tests.
function(busline_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPS;DISCOVER")
  _busline_require_targets(${name} ${arg_DEPS})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_DEPS} bl_test_headers GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${arg_DISCOVER})
endfunction()

# busline_layering_check(NAME TARGET target INCLUDE header)
# A test that compiles one line, `#include "header"`, with what TARGET offers, and passes only
# when the compiler cannot find that header: the proof that TARGET cannot reach it.
function(busline_layering_check name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;INCLUDE" "")
  _busline_require_targets(${name} ${arg_TARGET})
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/layering/${name}.cpp)
  file(CONFIGURE OUTPUT ${probe} CONTENT "#include \"${arg_INCLUDE}\"\n")
  set(target layering_${name})
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${probe})
  target_link_libraries(${target} PRIVATE ${arg_TARGET})
  add_test(NAME layering.${name}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
  string(REPLACE "." "\\." header_pattern ${arg_INCLUDE})
  # Several ninja runs in one tree at once trip over each other's logs.
  set_tests_properties(layering.${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "${header_pattern}: No such file or directory"
    RESOURCE_LOCK busline_build_tree TIMEOUT 120)
endfunction()
