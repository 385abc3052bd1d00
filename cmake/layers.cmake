# One static library for each layer of the program.

set(PRECOMPILED_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
  <memory> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
  <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <boost/mp11/algorithm.hpp>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json.hpp>)

# add_layer(name [OPTIMIZED] [FOLDERS folder...] [USES layer...] [LINKS library...])
# The sources are all files in the layer's folders under src/, except a main.cpp. An OPTIMIZED
# layer holds the inner loops, and is optimised in a debug build too.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "OPTIMIZED" "" "FOLDERS;USES;LINKS")
  if(NOT LAYER_FOLDERS)
    set(LAYER_FOLDERS ${name})
  endif()

  list(TRANSFORM LAYER_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp"
    OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_USES} ${LAYER_LINKS})
  target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
  if(LAYER_OPTIMIZED)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()

  set(visible ${LAYER_FOLDERS})
  foreach(used IN LISTS LAYER_USES)
    get_target_property(inherited ${used} VISIBLE_FOLDERS)
    list(APPEND visible ${inherited})
  endforeach()
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")

  add_custom_command(TARGET ${name} PRE_LINK VERBATIM COMMAND ${CMAKE_COMMAND}
    "-DROOT=${PROJECT_SOURCE_DIR}/src" "-DFOLDERS=${LAYER_FOLDERS}" "-DVISIBLE=${visible}"
    -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
endfunction()

# add_program(name source... LINKS library...)
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" "LINKS")
  add_executable(${name} ${PROGRAM_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${PROGRAM_LINKS})
  if(SIXBANNERS_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
  endif()
endfunction()
