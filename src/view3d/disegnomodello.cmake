# Drawing of the model in the view: walls, nodes, labels, selection, view commands.
target_sources(lapidara_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/angoli.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aspettonodi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colori.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometriamuro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/murimodello.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selezione.cpp
)
