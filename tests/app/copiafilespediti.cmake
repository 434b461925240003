# The build's copy of the shipped data beside the program, run three times on a made-up checkout
# in CARTELLA as three builds run it: the second keeps the general material archive the user added
# to, though older than the checkout's, and a report template the user changed beside the program;
# it brings back the files removed there and replaces one older than the checkout's newer copy, a
# strength table of Materiale/ as well; the third keeps the project archive the same way and brings
# back the general one.
#   cmake -DSCRIPT=<copy script> -DCARTELLA=<scratch folder> -P copiafilespediti.cmake

# `file` made years older than any the test writes now.
function(invecchia file)
  execute_process(COMMAND touch -d 2001-01-01 ${file} RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "touch failed on ${file}")
  endif()
endfunction()

set(checkout ${CARTELLA}/checkout/Files)
set(programma ${CARTELLA}/programma/Files)
file(REMOVE_RECURSE ${CARTELLA})
file(WRITE ${checkout}/Materiale/MatArchGen2008.txt "\"Mattoni pieni\"\n")
file(WRITE ${checkout}/Materiale/MatArch2008.txt "\"Mattoni pieni\"\n")
file(WRITE ${checkout}/Materiale/fk.txt "tabella di prima\n")
file(WRITE ${checkout}/Coefficienti/CoefficienteFi.txt "tabella\n")
file(WRITE ${checkout}/FileInput/BaseRelazione2008.rtf "modello spedito\n")
file(WRITE ${checkout}/Manuale/Lapidara.html "manuale di prima\n")
invecchia(${checkout}/FileInput/BaseRelazione2008.rtf)

function(copia)
  execute_process(COMMAND ${CMAKE_COMMAND} -DDA=${checkout} -DA=${programma} -P ${SCRIPT} RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "copy failed: ${esito}")
  endif()
endfunction()

# `file` beside the program holds `atteso`.
function(contiene file atteso)
  if(NOT EXISTS ${programma}/${file})
    message(FATAL_ERROR "${file} not beside the program")
  endif()
  file(READ ${programma}/${file} letto)
  if(NOT letto STREQUAL atteso)
    message(FATAL_ERROR "${file} beside the program holds '${letto}', not '${atteso}'")
  endif()
endfunction()


copia()
contiene(Materiale/MatArchGen2008.txt "\"Mattoni pieni\"\n")
contiene(Coefficienti/CoefficienteFi.txt "tabella\n")
contiene(Manuale/Lapidara.html "manuale di prima\n")
contiene(Materiale/fk.txt "tabella di prima\n")

# The user adds a material to the general archive and edits the report template; the project
# archive and the coefficients are removed; the checkout's manual and strength table change.
file(APPEND ${programma}/Materiale/MatArchGen2008.txt "\"Mattoni nuovi\"\n")
invecchia(${programma}/Materiale/MatArchGen2008.txt)
file(WRITE ${programma}/FileInput/BaseRelazione2008.rtf "modello dell'utente\n")
file(REMOVE ${programma}/Materiale/MatArch2008.txt ${programma}/Coefficienti/CoefficienteFi.txt)
invecchia(${programma}/Manuale/Lapidara.html)
file(WRITE ${checkout}/Manuale/Lapidara.html "manuale di oggi\n")
invecchia(${programma}/Materiale/fk.txt)
file(WRITE ${checkout}/Materiale/fk.txt "tabella corretta\n")

copia()
contiene(Materiale/MatArchGen2008.txt "\"Mattoni pieni\"\n\"Mattoni nuovi\"\n")
contiene(FileInput/BaseRelazione2008.rtf "modello dell'utente\n")
contiene(Materiale/MatArch2008.txt "\"Mattoni pieni\"\n")
contiene(Coefficienti/CoefficienteFi.txt "tabella\n")
contiene(Manuale/Lapidara.html "manuale di oggi\n")
contiene(Materiale/fk.txt "tabella corretta\n")

# The other way round: the program's project archive takes the user's material and is older than
# the checkout's; the general archive is removed.
file(APPEND ${programma}/Materiale/MatArch2008.txt "\"Mattoni del progetto\"\n")
invecchia(${programma}/Materiale/MatArch2008.txt)
file(REMOVE ${programma}/Materiale/MatArchGen2008.txt)

copia()
contiene(Materiale/MatArch2008.txt "\"Mattoni pieni\"\n\"Mattoni del progetto\"\n")
contiene(Materiale/MatArchGen2008.txt "\"Mattoni pieni\"\n")
file(REMOVE_RECURSE ${CARTELLA})
