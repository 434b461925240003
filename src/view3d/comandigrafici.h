// The commands of the "Visualizza" and "Selezione" menus that act on the view: fixed views,
// zoom steps, framing, the navigation and picking modes they arm, and selection of all.
// The dispatcher repaints after each of them.
#pragma once

namespace comandigrafici {

// Selezione
void SubID_SELEZIONE_SELEZIONEBOX();            // 1100: box selection, mode 10000
void SubID_SELEZIONE_SELEZIONATUTTIINODI();     // 1101: every visible node
void SubID_SELEZIONE_SELEZIONATUTTELEASTE();    // 1102: every visible panel
void SubID_SELEZIONE_DESELEZIONEPUNTUALE();     // 1108: point deselection, mode 10
void SubID_SELEZIONE_DESELEZIONATUTTIINODI();   // 1109: hidden nodes too
void SubID_SELEZIONE_DESELEZIONATUTTELEASTE();  // 1110
void SubID_SELEZIONE_DESELEZIONATUTTO();        // 1111

// Visualizza
void SubID_VISUALIZZA_VISUALIZZABOX();          // 1112: view box, mode 10008
void SubID_VISUALIZZA_VISUALIZZASTANDARD();     // 1113
void SubID_VISUALIZZA_VISTAX();                 // 1115: frame the nodes, factor 1
void SubID_VISUALIZZA_ZOOMAVVICINAALLONTANA();  // 1116: zoom drag, mode 10002
void SubID_VISUALIZZA_ZOOMPIU();                // 1117: half-height less 20 %
void SubID_VISUALIZZA_ZOOMMENO();               // 1118: half-height plus 20 %
void SubID_VISUALIZZA_RUOTAVISTA();             // 1120: rotate drag, mode 10006
void SubID_VISUALIZZA_PAN();                    // 1121: pan drag, mode 10001
void SubID_VISUALIZZA_VISTAXY();                // 1122: rotations 0, 360, 0
void SubID_VISUALIZZA_VISTAXZ();                // 1123: rotations 270, 0, 360
void SubID_VISUALIZZA_VISTAYZ();                // 1124: rotations 270, 0, 270
void SubID_VISUALIZZA_SEZIONEXYPERUNPUNTO();    // 1125: mode 10003, visibility kept
void SubID_VISUALIZZA_SEZIONEXZPERUNPUNTO();    // 1126: mode 10005, only nodes shown
void SubID_VISUALIZZA_SEZIONEYZPERUNPUNTO();    // 1127: mode 10004, only nodes shown
void SubID_VISUALIZZA_PIANOPERTREPUNTI();       // 1178: plane by three points, mode 10007

}  // namespace comandigrafici
