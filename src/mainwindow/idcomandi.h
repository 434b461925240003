// The numeric identifiers of the main window's commands: the standard file commands keep the
// platform's standard numbers, the program's own run from 1020 to 1240.
#pragma once

#include <cstdint>

namespace idcomandi {

// File
inline constexpr int32_t ID_FILE_NEW = 57600;
// The standard numbers are not a closed run: 57602 is not declared here, so they cannot be walked
// as a range.
inline constexpr int32_t ID_FILE_OPEN = 57601;
inline constexpr int32_t ID_FILE_SAVE = 57603;
inline constexpr int32_t ID_FILE_SAVE_AS = 57604;
inline constexpr int32_t ID_APP_EXIT = 57665;
// Its picture is not filed under this number but under 57607, while its shortcut Ctrl+P is found
// by this one.
inline constexpr int32_t ID_FILE_STAMPA = 1020;
inline constexpr int32_t ID_FILE_CREADXF = 1021;
inline constexpr int32_t ID_FILE_SALVAIMMAGINEBMP = 1022;

// Dati di calcolo
inline constexpr int32_t ID_DATI_DATIGENERALI = 1039;
inline constexpr int32_t ID_DATI_PARAMETRISISMICI = 1040;
inline constexpr int32_t ID_DATI_MATERIALI = 1041;
inline constexpr int32_t ID_DATI_PARAMETRIFONDAZIONE = 1183;
inline constexpr int32_t ID_DATI_QUOTE = 1212;
inline constexpr int32_t ID_DATI_SVINCOLIATTIVI = 1046;
// The toolbar builder compares a list's id with this one: a match becomes the materials list, and
// any other list becomes the storeys list. A third list on the bars would therefore take the place
// of the storeys list unless that choice is extended.
inline constexpr int32_t ID_LISTA_MATERIALEATTIVO = 1200;
// Recognised as the storeys list only by not being 1200. The chosen row is read as a number from
// 1: the first row gives 1, and no row, index -1, gives 0.
inline constexpr int32_t ID_LISTA_QUOTAATTIVA = 1213;

// Nodi
inline constexpr int32_t ID_NODI_INSERISCINODO = 1038;
inline constexpr int32_t ID_NODI_MODIFICACOORDINATENODO = 1047;
inline constexpr int32_t ID_NODI_CANCELLANODI = 1048;
inline constexpr int32_t ID_NODI_SPOSTANODI = 1049;
inline constexpr int32_t ID_NODI_COPIANODI = 1050;
inline constexpr int32_t ID_NODI_GENERANNODIFRADUE = 1051;
inline constexpr int32_t ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI = 1052;
inline constexpr int32_t ID_NODI_RUOTANODI = 1053;
inline constexpr int32_t ID_NODI_INTERROGANODI = 1054;
// Shares its kind of handler with 1051 and 1052, but 1053 and 1054 lie between them, so the three
// cannot be tested as a range.
inline constexpr int32_t ID_NODI_INTERROGADISTANZATRANODI = 1055;
inline constexpr int32_t ID_NODI_MODIFICACOORDINATENODOSCELTANUMERICA = 1056;
inline constexpr int32_t ID_NODI_VERIFICADUPLICATINODI = 1057;
inline constexpr int32_t ID_NODI_RIEPILOGONODI = 1058;

// Pannelli
inline constexpr int32_t ID_MENU_PANNELLI = 1210;
inline constexpr int32_t ID_PANNELLO_PANNELLOSINGOLO = 1203;
// Comes right after the pane commands 1216 to 1219 but is not one of them.
inline constexpr int32_t ID_PANNELLO_PANNELLOINPUTNUMERICO = 1220;
inline constexpr int32_t ID_PANNELLO_PANNELLOCONSECUTIVO = 1204;
inline constexpr int32_t ID_PANNELLO_COPIAPANNELLI = 1205;
inline constexpr int32_t ID_PANNELLO_COPIAINTEROPIANO = 1206;
inline constexpr int32_t ID_PANNELLO_FORATURAPANNELLI = 1207;
inline constexpr int32_t ID_PANNELLO_CANCELLAPANNELLI = 1208;
inline constexpr int32_t ID_CA_DISASSAMENTI = 1172;
inline constexpr int32_t ID_PANNELLO_INVERTIIJ = 1215;
inline constexpr int32_t ID_PANNELLO_RIEPILOGOPANNELLI = 1209;
inline constexpr int32_t ID_PANNELLO_SPESSOREATTIVO = 1211;

// Carichi
inline constexpr int32_t ID_CARICHI_DEFINISCICARICHIBASE = 1079;
inline constexpr int32_t ID_CARICHI_ASSEGNACARICHIALLETRAVI = 1080;
// Wider than its name: with one panel selected the command opens that panel's loads in their
// editor, and with several it resets them.
inline constexpr int32_t ID_CARICHI_AZZERACARICHISUIPANNELLI = 1081;
inline constexpr int32_t ID_CARICHI_VEDICARICHISULLETRAVI = 1082;
inline constexpr int32_t ID_CARICHI_LISTACARICHIALLEASTE = 1192;
inline constexpr int32_t ID_CARICHI_COMBINAZIONIDICARICO = 1090;
// This command and the next three have no entry in the picture table, so a lookup by their ids
// gives nullptr.
inline constexpr int32_t ID_CARICHI_ASSEGNACARICHIAINODI = 1083;
inline constexpr int32_t ID_CARICHI_AZZERACARICHIAINODI = 1084;
inline constexpr int32_t ID_CARICHI_AZZERAMASSEDINAMICHEAINODI = 1088;
inline constexpr int32_t ID_CARICHI_VEDIMASSEDINAMICHEAINODI = 1089;

// Elaborazione
inline constexpr int32_t ID_ELABORA_CALCOLOMODELLOFEM = 1093;
inline constexpr int32_t ID_ELABORA_VERIFICAMURATURA = 1232;

// Risultati
inline constexpr int32_t ID_RISULTATI_SPESSORE = 1221;
inline constexpr int32_t ID_RISULTATI_SNELLEZZA = 1222;
inline constexpr int32_t ID_RISULTATI_MATERIALE = 1223;
inline constexpr int32_t ID_RISULTATI_FORZASTATICAINTESTA = 1224;
inline constexpr int32_t ID_RISULTATI_FORZASTATICAINMEZZERIA = 1225;
inline constexpr int32_t ID_RISULTATI_FORZASTATICAALPIEDE = 1226;
inline constexpr int32_t ID_RISULTATI_VERIFICAAFLESSIONE = 1227;
inline constexpr int32_t ID_RISULTATI_VERIFICAAPRESSOFLESSIONE = 1228;
inline constexpr int32_t ID_RISULTATI_VERIFICASISMAORTOGONALE = 1229;
inline constexpr int32_t ID_RISULTATI_VERIFICASISMASLU = 1230;
inline constexpr int32_t ID_RISULTATI_DISEGNOCARPENTERIE = 1231;
// Also a colour map like 1221 to 1230, but apart from them: 1231, which lies between, opens no
// map, so a test for maps cannot be one range up to 1240.
inline constexpr int32_t ID_RISULTATI_PRESSIONEFONDAZIONE = 1240;

// Selezione
inline constexpr int32_t ID_SELEZIONE_SELEZIONEBOX = 1100;
inline constexpr int32_t ID_SELEZIONE_SELEZIONATUTTIINODI = 1101;
inline constexpr int32_t ID_SELEZIONE_SELEZIONATUTTELEASTE = 1102;
inline constexpr int32_t ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE = 1103;
inline constexpr int32_t ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE = 1104;
// The name speaks of a colour, yet the picture filed for it is "seleziona-per-quota", the choice
// by storey.
inline constexpr int32_t ID_SELEZIONE_SELEZIONALEASTECONCOLOREATTIVO = 1105;
inline constexpr int32_t ID_SELEZIONE_SELEZIONALEASTECONMATERIALEATTIVO = 1106;
// The picture filed for it is "seleziona-per-spessore", so the section of the name is shown to the
// user as a thickness.
inline constexpr int32_t ID_SELEZIONE_SELEZIONALEASTECONSEZIONEATTIVA = 1107;
inline constexpr int32_t ID_SELEZIONE_DESELEZIONEPUNTUALE = 1108;
inline constexpr int32_t ID_SELEZIONE_DESELEZIONATUTTIINODI = 1109;
inline constexpr int32_t ID_SELEZIONE_DESELEZIONATUTTELEASTE = 1110;
inline constexpr int32_t ID_SELEZIONE_DESELEZIONATUTTO = 1111;
inline constexpr int32_t ID_SELEZIONE_HELP = 1182;

// Visualizza
inline constexpr int32_t ID_VISUALIZZA_VISUALIZZABOX = 1112;
inline constexpr int32_t ID_VISUALIZZA_VISUALIZZASTANDARD = 1113;
inline constexpr int32_t ID_VISUALIZZA_VISTAX = 1115;
inline constexpr int32_t ID_VISUALIZZA_ZOOMAVVICINAALLONTANA = 1116;
inline constexpr int32_t ID_VISUALIZZA_ZOOMPIU = 1117;
inline constexpr int32_t ID_VISUALIZZA_ZOOMMENO = 1118;
inline constexpr int32_t ID_VISUALIZZA_ZOOMXX = 1119;
inline constexpr int32_t ID_VISUALIZZA_RUOTAVISTA = 1120;
inline constexpr int32_t ID_VISUALIZZA_PAN = 1121;
inline constexpr int32_t ID_VISUALIZZA_VISTAXY = 1122;
inline constexpr int32_t ID_VISUALIZZA_VISTAXZ = 1123;
inline constexpr int32_t ID_VISUALIZZA_VISTAYZ = 1124;
// Has no picture of its own, unlike the two sections that follow.
inline constexpr int32_t ID_VISUALIZZA_SEZIONEXYPERUNPUNTO = 1125;
inline constexpr int32_t ID_VISUALIZZA_SEZIONEXZPERUNPUNTO = 1126;
inline constexpr int32_t ID_VISUALIZZA_SEZIONEYZPERUNPUNTO = 1127;
inline constexpr int32_t ID_VISUALIZZA_PARAMETRIVISUALIZZAZIONE = 1128;
inline constexpr int32_t ID_VISUALIZZA_VISTAWIREFRAME = 1169;
inline constexpr int32_t ID_VISUALIZZA_VISTASOLIDA = 1170;
inline constexpr int32_t ID_VISUALIZZA_VEDIIJ = 1174;
inline constexpr int32_t ID_VISUALIZZA_PIANOPERTREPUNTI = 1178;
inline constexpr int32_t ID_VISUALIZZA_VEDITERNA = 1184;
// The four pane ids must stay consecutive and in this order. The check marks subtract this id to
// find a pane's place: 1216 gives 0 and 1219 gives 3. The same places hold the docks, so
// renumbering one id would tick the wrong pane or read past the four.
inline constexpr int32_t ID_PANE_INFORMAZIONI = 1216;
// Place 1 is the dock titled "Pannelli" and place 2 the one titled "Nodi", so the panels' id must
// stay before the nodes' id.
inline constexpr int32_t ID_PANE_PROPRIETAPANNELLI = 1217;
inline constexpr int32_t ID_PANE_PROPRIETANODI = 1218;
inline constexpr int32_t ID_PANE_PARAMETRIVISUALIZZAZIONE = 1219;

// ?
inline constexpr int32_t ID_MENU_AIUTO = 57664;
// The one help command with a shortcut, F1.
inline constexpr int32_t ID_HELP_MANUALEPDF = 1153;
inline constexpr int32_t ID_HELP_FILMATITUTORIAL = 1154;
inline constexpr int32_t ID_HELP_MODULOASSISTENZA = 1155;
inline constexpr int32_t ID_HELP_VERIFICAAGGIORNAMENTOINTERNET = 1156;
inline constexpr int32_t ID_HELP_INFORMAZIONI = 1157;
inline constexpr int32_t ID_HELP_PANNELLODICONTROLLO = 1159;
inline constexpr int32_t ID_STANDARD_HELP = 1190;  // on the "Standard" toolbar; runs nothing

// Only in the command library or the dispatcher
inline constexpr int32_t ID_VINCOLI_DEFINIZIONEVINCOLIESTERNI = 1076;
inline constexpr int32_t ID_VINCOLI_SVINCOLATUTTIINODI = 1077;
inline constexpr int32_t ID_ASTE_CAMBIAIJ = 1068;
inline constexpr int32_t ID_ASTE_ROTAZIONEELEMENTOATTIVO = 1069;
inline constexpr int32_t ID_ASTE_MODIFICAASTASCELTANUMERICA = 1070;
inline constexpr int32_t ID_ASTE_PROPRIETASTESELEZIONATE = 1073;
inline constexpr int32_t ID_ASTE_SPEZZAASTA = 1197;
// Handled by the same rigid-plane function as 1196, with a different tool mode.
inline constexpr int32_t ID_CA_PIANORIGIDO = 1173;
inline constexpr int32_t ID_CA_ELIMINAPIANORIGIDO = 1196;
inline constexpr int32_t ID_CA_GESTIONECARPENTERIE = 1188;

}  // namespace idcomandi
