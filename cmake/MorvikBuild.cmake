# Dependencies (all from Debian's packages), compiler settings and the
# helpers that make one library per source layer.

find_program(MORVIK_CCACHE ccache)
if(MORVIK_CCACHE)
  # Precompiled headers and ccache only mix with these sloppiness settings.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${MORVIK_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# wxWidgets through wx-config, split in a base and a GUI target so that the
# portable layer does not drag in GTK.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS base)
add_library(wx::base INTERFACE IMPORTED)
target_include_directories(wx::base SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx::base INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx::base INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx::base INTERFACE ${wxWidgets_LIBRARIES})
unset(wxWidgets_LIBRARIES)
unset(wxWidgets_INCLUDE_DIRS)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview richtext html xml aui net adv core base)
add_library(wx::gui INTERFACE IMPORTED)
target_include_directories(wx::gui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx::gui INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx::gui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx::gui INTERFACE ${wxWidgets_LIBRARIES})

pkg_check_modules(WXSQLITE3 REQUIRED IMPORTED_TARGET wxsqlite3-3.2)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)
# Xlib: asking whether a display is there before GTK starts.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# FTP for the update check.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# The web engine behind wxWebView: its new-window requests and downloads.
pkg_check_modules(WEBKIT2 REQUIRED IMPORTED_TARGET webkit2gtk-4.0)
# GTK itself, for the few files that reach past the toolkit to it.
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)

# zint has no pkg-config file on Debian.
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)
add_library(morvik::zint UNKNOWN IMPORTED)
set_target_properties(morvik::zint PROPERTIES
  IMPORTED_LOCATION ${ZINT_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${ZINT_INCLUDE_DIR})

if(MORVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(morvik_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# One precompiled header for every wx-heavy target, built once and reused.
add_library(morvik_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(morvik_pch PUBLIC wx::gui PkgConfig::WXSQLITE3)
target_precompile_headers(morvik_pch PRIVATE
  <wx/wxprec.h> <wx/wx.h> <wx/string.h> <wx/config.h> <wx/fileconf.h>
  <wx/grid.h> <wx/image.h> <wx/wxsqlite3.h>
  <string> <vector> <map> <memory> <cstdint> <cstring> <algorithm>)

function(morvik_use_pch target)
  target_precompile_headers(${target} REUSE_FROM morvik_pch)
endfunction()

# The sanitizer build compiles the same heavy headers and templates for
# every file of a layer; compiled in groups they are parsed and instrumented
# once per group. A file goes to the group its name hashes to, so that a new
# file joins one group and leaves the others as they were. A file whose
# private names (anonymous namespace, static) clash with another's in its
# group is listed here and compiled on its own. The test programs are
# grouped too: each test file keeps its helpers in a namespace of its own
# (tests/CMakeLists.txt). On by default in the sanitizer build, where it
# saves most.
option(MORVIK_UNITY "Compile the layers and test programs in groups of files" ${MORVIK_SANITIZE})
set(MORVIK_UNITY_APART
  swexternals/desktop/desktopFTPUpdater.cpp
  swexternals/desktop/voegValutaToe.cpp
  swexternals/desktop/wx/wxSQLite3/sqLite3AppBasisOpen.cpp
  toepassing/DialogBlocks/DatabaseInformatieDialoog.cpp
  toepassing/DialogBlocks/MorvikVensterDBInstellingen.cpp
  toepassing/DialogBlocks/MorvikVensterDBMenus.cpp
  toepassing/DialogBlocks/MorvikVensterDBVindVervang.cpp
  toepassing/DialogBlocks/MorvikVensterTekeningen.cpp
  toepassing/morvikWebKoppeling.cpp
  tests/toepassing/vensterSluitenProef.cpp
)

function(morvik_unity target)
  if(NOT MORVIK_UNITY)
    return()
  endif()
  get_target_property(bronnen ${target} SOURCES)
  get_target_property(bronmap ${target} SOURCE_DIR)
  set(paden "")
  foreach(b IN LISTS bronnen)
    cmake_path(ABSOLUTE_PATH b BASE_DIRECTORY ${bronmap} OUTPUT_VARIABLE pad)
    file(RELATIVE_PATH relatief ${CMAKE_SOURCE_DIR} ${pad})
    if(pad MATCHES "\\.cpp$" AND NOT relatief IN_LIST MORVIK_UNITY_APART AND NOT relatief MATCHES "^\\.\\.")
      list(APPEND paden ${relatief})
    endif()
  endforeach()
  # About eight files a group; the number of groups is a power of two so
  # that it changes only when a target doubles.
  list(LENGTH paden aantal)
  set(groepen 1)
  math(EXPR grens "${aantal} / 16")
  while(groepen LESS_EQUAL grens)
    math(EXPR groepen "${groepen} * 2")
  endwhile()
  if(aantal LESS 2)
    return()
  endif()
  foreach(relatief IN LISTS paden)
    string(MD5 h ${relatief})
    string(SUBSTRING ${h} 0 4 h)
    math(EXPR groep "0x${h} % ${groepen}")
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${relatief} TARGET_DIRECTORY ${target}
                                PROPERTIES UNITY_GROUP ${target}_${groep})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# morvik_layer(name "dir;dir" INCLUDE "dir;dir" [EXCLUDE file...] DEPS target...)
# Every .cpp directly in the folders belongs to the layer; a layer without
# sources yet is an interface library that still carries its include folders.
function(morvik_layer name dirs)
  cmake_parse_arguments(L "" "" "INCLUDE;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(d IN LISTS dirs)
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND sources ${s})
  endforeach()
  foreach(e IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${e})
  endforeach()
  set(incs "")
  foreach(i IN LISTS L_INCLUDE)
    list(APPEND incs ${CMAKE_SOURCE_DIR}/${i})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${incs})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    morvik_warnings(${name})
    if(NOT name STREQUAL "morvik_portable")
      morvik_use_pch(${name})
    endif()
    morvik_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${incs})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()
