# Installs the build into PREFIX and checks what a desktop needs to show the program: the
# program beside its data and its manual with the window pictures, the desktop entry starting
# that program and naming the icon, the icon at every size; then installs it again over itself,
# as an upgrade does, and checks that each material archive keeps a material the user added.
cmake_minimum_required(VERSION 3.25)

function(installa)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE esito OUTPUT_QUIET)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "install failed: ${esito}")
  endif()
endfunction()

# The entry under `radice` (PREFIX, or DESTDIR and the prefix) holds each line given after it.
function(voce_con radice)
  file(STRINGS ${radice}/share/applications/lapidara.desktop righe)
  foreach(riga IN LISTS ARGN)
    if(NOT riga IN_LIST righe)
      message(FATAL_ERROR "desktop entry under ${radice} without the line '${riga}'")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
installa()

file(GLOB_RECURSE programma ${PREFIX}/*/lapidara/lapidara)
if(NOT programma)
  message(FATAL_ERROR "program not installed")
endif()
get_filename_component(cartella ${programma} DIRECTORY)
if(NOT EXISTS ${cartella}/Files/Materiale)
  message(FATAL_ERROR "shipped data not beside the program")
endif()
if(NOT EXISTS ${cartella}/Files/Manuale/Lapidara.html OR NOT EXISTS ${cartella}/Files/Manuale/figure/finestra-principale.png
   OR NOT EXISTS ${cartella}/Lapidara.pdf)
  message(FATAL_ERROR "manual, its window pictures or its PDF not beside the program")
endif()

# The entry starts the program this install put under PREFIX.
voce_con(${PREFIX} "[Desktop Entry]" "Type=Application" "Name=Lapidara" "Icon=lapidara" "Exec=${programma} %f")

if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/lapidara.svg)
  message(FATAL_ERROR "scalable icon missing")
endif()
foreach(lato 16 22 24 32 48 64 128 256)
  set(png ${PREFIX}/share/icons/hicolor/${lato}x${lato}/apps/lapidara.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "icon missing at ${lato} px")
  endif()
  # Width and height of the PNG header (IHDR), big-endian, after the 8-byte signature and the
  # chunk's length and type.
  file(READ ${png} misure OFFSET 16 LIMIT 8 HEX)
  math(EXPR atteso "${lato}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${atteso}" 2 -1 atteso)
  string(LENGTH "${atteso}" n)
  while(n LESS 8)
    string(PREPEND atteso "0")
    math(EXPR n "${n} + 1")
  endwhile()
  if(NOT misure STREQUAL "${atteso}${atteso}")
    message(FATAL_ERROR "icon at ${lato} px is ${misure}")
  endif()
endforeach()

set(aggiunto "\"Materiale dell'utente\"")
foreach(nome MatArchGen2008.txt MatArch2008.txt)
  file(APPEND ${cartella}/Files/Materiale/${nome} "${aggiunto}\r\n")
endforeach()
installa()
foreach(nome MatArchGen2008.txt MatArch2008.txt)
  file(READ ${cartella}/Files/Materiale/${nome} letto)
  string(FIND "${letto}" "${aggiunto}" dove)
  if(dove EQUAL -1)
    message(FATAL_ERROR "a second install lost the material added to ${nome}")
  endif()
endforeach()

# Staged under DESTDIR, as a package is built: the entry names the program where the package
# puts it, the prefix's path without DESTDIR.
set(staging ${PREFIX}-destdir)
file(REMOVE_RECURSE ${staging})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${staging}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /opt/lapidara
                RESULT_VARIABLE esito OUTPUT_QUIET)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "install under DESTDIR failed: ${esito}")
endif()
file(GLOB_RECURSE messo ${staging}/opt/lapidara/*/lapidara/lapidara)
if(NOT messo)
  message(FATAL_ERROR "program not installed under DESTDIR")
endif()
string(REPLACE "${staging}" "" programma_messo "${messo}")
voce_con(${staging}/opt/lapidara "Exec=${programma_messo} %f")
file(REMOVE_RECURSE ${staging})
