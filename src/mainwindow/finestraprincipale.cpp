/*
 * Builds the window caption by putting a fixed prefix before the path.
 */
#include "mainwindow/finestraprincipale.h"

std::string TitoloProgetto(const std::string& percorso) { return "Lapidara - " + percorso; }
