# Fails when a file in FOLDERS includes a header from a folder that is not among the VISIBLE ones.
# A quoted include names its header from ROOT. An angled one counts only where it names a header
# that stands under ROOT, since <net/if.h> and the like are the system's.

list(JOIN VISIBLE "|" allowed)
set(include_line "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">]")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "${include_line}")
    set(outside)
    foreach(line IN LISTS lines)
      string(REGEX MATCH "${include_line}" ignored "${line}")
      set(quote "${CMAKE_MATCH_1}")
      set(header "${CMAKE_MATCH_2}")
      if(header MATCHES "^(${allowed})/")
        continue()
      endif()
      if(quote STREQUAL "\"" OR EXISTS ${ROOT}/${header})
        list(APPEND outside ${header})
      endif()
    endforeach()
    if(outside)
      # From the root, so that the line stays short: CMake wraps a long one where it likes.
      file(RELATIVE_PATH shown ${ROOT} ${file})
      message(SEND_ERROR "${shown} reaches outside its layer: ${outside}")
    endif()
  endforeach()
endforeach()
