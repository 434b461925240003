# Every file the install copies that the build makes is made by building the program's target
# alone, as scripts/build-and-run.sh builds it: the install works after it. Ninja gives the files
# the target builds and those the whole build makes; the install scripts name what is copied.
#   cmake -DNINJA=<ninja> -DBUILD=<build tree> -DPROGRAMMA=<target> -P installazionecostruita.cmake
cmake_minimum_required(VERSION 3.25)

# The output of `ninja -t <tool> <args>` on the build tree, in `uscita`.
function(strumento uscita)
  execute_process(COMMAND ${NINJA} -C ${BUILD} -t ${ARGN} OUTPUT_VARIABLE testo RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "ninja -t ${ARGN} failed: ${esito}")
  endif()
  set(${uscita} "${testo}" PARENT_SCOPE)
endfunction()

# The files the program's target builds: the nodes of its graph.
strumento(grafo graph ${PROGRAMMA})
string(REGEX MATCHALL "label=\"[^\"]+\"" del_programma "${grafo}")
list(TRANSFORM del_programma REPLACE "^label=\"(.*)\"$" "\\1")

# The files the build makes: each output of a rule that runs something.
strumento(uscite targets all)
string(REPLACE "\n" ";" uscite "${uscite}")
set(costruiti)
foreach(riga IN LISTS uscite)
  if(riga MATCHES "^(.+): ([A-Za-z0-9_]+)$" AND NOT CMAKE_MATCH_2 STREQUAL "phony")
    list(APPEND costruiti ${CMAKE_MATCH_1})
  endif()
endforeach()

# The files and folders of the build tree the install copies, relative to it as Ninja names them.
file(GLOB_RECURSE script ${BUILD}/cmake_install.cmake)
set(copiati)
foreach(file IN LISTS script)
  file(READ ${file} testo)
  string(REGEX MATCHALL "file\\(INSTALL [^)]* FILES[^)]*\\)" regole "${testo}")
  list(TRANSFORM regole REPLACE ".* FILES" "")
  string(REGEX MATCHALL "\"[^\"]+\"" percorsi "${regole}")
  foreach(percorso IN LISTS percorsi)
    string(REPLACE "\"" "" percorso ${percorso})
    cmake_path(IS_PREFIX BUILD ${percorso} NORMALIZE nell_albero)
    if(nell_albero)
      cmake_path(RELATIVE_PATH percorso BASE_DIRECTORY ${BUILD})
      list(APPEND copiati ${percorso})
    endif()
  endforeach()
endforeach()
if(NOT copiati)
  message(FATAL_ERROR "the install copies nothing of ${BUILD}")
endif()

set(mancanti)
foreach(costruito IN LISTS costruiti)
  foreach(copiato IN LISTS copiati)
    string(FIND "${costruito}/" "${copiato}/" dove)
    if(dove EQUAL 0 AND NOT costruito IN_LIST del_programma)
      list(APPEND mancanti ${costruito})
    endif()
  endforeach()
endforeach()
if(mancanti)
  list(JOIN mancanti "\n  " mancanti)
  message(FATAL_ERROR "installed but not built by ${PROGRAMMA}:\n  ${mancanti}")
endif()
