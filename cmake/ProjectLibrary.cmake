# A file that sets the framework's options before it includes it ("#define JUCE_...", such as
# its X headers) is built without the precompiled headers, which were read without the option.
function(z74_skip_precompile_for_framework_options)
  foreach(source IN LISTS ARGN)
    file(STRINGS ${source} options REGEX "^#define JUCE_")
    if(options)
      set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# One library per folder of the layout. Every .cpp below the folder belongs to it, except the
# subfolders named in EXCLUDE, which are libraries of their own, and the files named in SKIP. Every library includes by path
# from the repository root ("model/tree/cnode.h"), so that no two libraries can collide on a file
# name. A folder without sources yet is an interface library with the same name and links, so
# that the first file added to it needs no change here.
#
# PRECOMPILE names headers that are read once for the whole library, not once per file (the
# framework's GUI headers take most of the time a page's file takes to build); a file that sets the
# framework's options before it includes them ("#define JUCE_...") is built without them.
#
#   z74_library(<target> [EXCLUDE <subfolder>...] [SKIP <file>...] [LINKS <target>...]
#               [PRIVATE_LINKS <target>...] [PRECOMPILE <header>...])
function(z74_library target)
  cmake_parse_arguments(LIB "" "" "EXCLUDE;SKIP;LINKS;PRIVATE_LINKS;PRECOMPILE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder IN LISTS LIB_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  foreach(file IN LISTS LIB_SKIP)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${LIB_LINKS} PRIVATE ${LIB_PRIVATE_LINKS})
    z74_warnings(${target})
    if(LIB_PRECOMPILE)
      target_precompile_headers(${target} PRIVATE ${LIB_PRECOMPILE})
      z74_skip_precompile_for_framework_options(${sources})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${LIB_LINKS})
  endif()
endfunction()
