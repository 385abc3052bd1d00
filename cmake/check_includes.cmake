# Fails when a file in FOLDERS includes a header from a folder that is not among the VISIBLE ones.

list(JOIN VISIBLE "|" allowed)
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${allowed})/")
    if(includes)
      message(SEND_ERROR "${file} reaches outside its layer: ${includes}")
    endif()
  endforeach()
endforeach()
