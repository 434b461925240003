# Drawing of the model in the view: walls, nodes, labels, selection, view commands.
target_sources(lapidara_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/angoli.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bmp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aspettonodi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colori.cpp
  ${CMAKE_CURRENT_LIST_DIR}/comandigrafici.cpp
  ${CMAKE_CURRENT_LIST_DIR}/etichette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frecce.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometriamuro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inquadratura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/murimodello.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pannellimouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parametrivista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picking.cpp
  ${CMAKE_CURRENT_LIST_DIR}/proiezione.cpp
  ${CMAKE_CURRENT_LIST_DIR}/retemuri.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selezione.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sfera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strati.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strumenti.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trattiallineati.cpp
)
if(LAPIDARA_WITH_UI)
  target_sources(lapidara_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/disegnobox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/disegnomuri.cpp
    ${CMAKE_CURRENT_LIST_DIR}/disegnonodi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmvisualizza.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmzoomx.cpp
    ${CMAKE_CURRENT_LIST_DIR}/salvavistabmp.cpp
  )
endif()
