# Copies the shipped data of the checkout DA into the folder A beside the program, leaving there
# what the program and the user wrote: a material archive of Materiale/ only where it is missing
# (the program writes there), every other file, the strength tables of Materiale/ too, where it
# is missing or older than the checkout's.
#   cmake -DDA=<checkout>/Files -DA=<program>/Files -P copiafilespediti.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/archivimateriale.cmake)
list(TRANSFORM ARCHIVI_MATERIALE PREPEND "Materiale/" OUTPUT_VARIABLE archivi)
file(GLOB_RECURSE spediti RELATIVE "${DA}" "${DA}/*")
foreach(nome IN LISTS spediti)
  set(copia "${A}/${nome}")
  if(EXISTS "${copia}" AND (nome IN_LIST archivi OR NOT "${DA}/${nome}" IS_NEWER_THAN "${copia}"))
    continue()
  endif()
  cmake_path(GET copia PARENT_PATH cartella)
  file(MAKE_DIRECTORY "${cartella}")
  file(COPY_FILE "${DA}/${nome}" "${copia}")
endforeach()
