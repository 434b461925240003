# Copies the shipped data of the checkout DA into the folder A beside the program, leaving there
# what the program and the user wrote: a file of Materiale/ only where it is missing (the program
# writes its material archives there), every other file where it is missing or older than the
# checkout's.
#   cmake -DDA=<checkout>/Files -DA=<program>/Files -P copiafilespediti.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE spediti RELATIVE "${DA}" "${DA}/*")
foreach(nome IN LISTS spediti)
  set(copia "${A}/${nome}")
  if(EXISTS "${copia}" AND (nome MATCHES "^Materiale/" OR NOT "${DA}/${nome}" IS_NEWER_THAN "${copia}"))
    continue()
  endif()
  cmake_path(GET copia PARENT_PATH cartella)
  file(MAKE_DIRECTORY "${cartella}")
  file(COPY_FILE "${DA}/${nome}" "${copia}")
endforeach()
