# What makes the build fast, all in one place. None of it changes what the program does; each
# is on by default and switched off at configure time (cmake -D<option>=OFF):
#
#   VELTORA_USE_CCACHE                 compile through ccache where the machine has it, so that
#                                      a second clean build, also of another clone, is cheap.
#   VELTORA_USE_LLD                    link with lld where the compiler can: it links the many
#                                      test programs, each with the whole UI and its debug
#                                      information, several times faster than the default linker.
#   VELTORA_PRECOMPILE_HEADERS         precompile the Qt and QCoro headers that every file reads
#                                      (cmake/PrecompiledHeaders.cmake). Build once with it off
#                                      to check that every file includes what it uses.
#   VELTORA_UNITY_BUILD                compile the libraries' files in batches
#                                      (cmake/UnityBuild.cmake, which says when a file must stay
#                                      out of its batch).
#   VELTORA_QMLCACHEGEN_FIXED_LAYOUT   run qmlcachegen with a fixed address layout, so that it
#                                      writes the same C++ every time and ccache takes it.
#   VELTORA_LIGHT_TEST_COMPILES        compile the tests' own code at -Og -g1.
#
# The checked build's own flags (VELTORA_SANITIZE) stay with the sanitizers in CMakeLists.txt.

option(VELTORA_USE_CCACHE "Compile through ccache where the machine has it" ON)
option(VELTORA_USE_LLD "Link with lld where the compiler can" ON)
option(VELTORA_QMLCACHEGEN_FIXED_LAYOUT "Run qmlcachegen with a fixed address layout" ON)
option(VELTORA_LIGHT_TEST_COMPILES "Compile the tests' own code at -Og -g1" ON)

# Paths are taken relative to the source folder and the build folder is not hashed, so another
# clone hits the same cache. The precompiled headers are inputs like any other once ccache is
# told that their macros and times are fixed, and each of them (some 200 MB) is hashed once
# instead of once per file. A launcher of the caller's own wins.
if(VELTORA_USE_CCACHE)
  find_program(VELTORA_CCACHE ccache)
  if(VELTORA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_INODECACHE=true ${VELTORA_CCACHE})
  endif()
endif()

if(VELTORA_USE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" VELTORA_LINKS_WITH_LLD)
  if(VELTORA_LINKS_WITH_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/UnityBuild.cmake)

# qmlcachegen orders parts of the C++ it writes by memory address; `target`'s QML module runs it
# through a wrapper that fixes the layout (cmake/qmlcachegen-fixed-layout.in).
function(veltora_qmlcachegen_fixed_layout target)
  if(NOT VELTORA_QMLCACHEGEN_FIXED_LAYOUT)
    return()
  endif()
  get_target_property(qmlcachegen Qt6::qmlcachegen LOCATION)
  set(VELTORA_QMLCACHEGEN ${qmlcachegen})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/qmlcachegen-fixed-layout.in
    ${CMAKE_CURRENT_BINARY_DIR}/qmlcachegen-fixed-layout @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
  set_target_properties(${target} PROPERTIES
    QT_QMLCACHEGEN_EXECUTABLE ${CMAKE_CURRENT_BINARY_DIR}/qmlcachegen-fixed-layout)
endfunction()

# The tests' own code, compiled in the calling folder from here on, is optimised only as far as
# debugging allows (-Og): its compiles, heavy with coroutines and test macros, take a quarter
# less time, and the code under test keeps its build's optimisation. Line tables (-g1) are all
# the debug information a failing test's stack needs: its compiles take a sixth less again, and
# its objects less than half the room to link.
macro(veltora_light_test_compiles)
  if(VELTORA_LIGHT_TEST_COMPILES)
    add_compile_options(-Og -g1)
  endif()
endmacro()
