# ARCHIVI_MATERIALE: the names of the material archives the program writes in Files/Materiale,
# read from the constants that name them in the program's header `nomi_archivi`.
set(nomi_archivi ${CMAKE_CURRENT_LIST_DIR}/../projectfiles/cartellaarchivi.h)
file(STRINGS ${nomi_archivi} righe REGEX "NomeArchivio[A-Za-z]* = \"[^\"]+\"")
set(ARCHIVI_MATERIALE)
foreach(riga IN LISTS righe)
  string(REGEX REPLACE ".* = \"([^\"]+)\".*" "\\1" nome "${riga}")
  list(APPEND ARCHIVI_MATERIALE ${nome})
endforeach()
if(NOT ARCHIVI_MATERIALE)
  message(FATAL_ERROR "no material archive named in ${nomi_archivi}")
endif()
